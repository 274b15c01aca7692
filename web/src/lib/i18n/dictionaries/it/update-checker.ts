import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Aggiornamento disponibile',
    updateAvailableDesc: "La versione {version} è pronta per l'installazione",
    updateNow: 'Aggiorna ora',
    later: 'Più tardi',
    downloading: "Download dell'aggiornamento",
    downloadingDesc: '{percent}% completato',
    downloaded: 'Aggiornamento scaricato',
    installing: 'Installazione e riavvio in corso...',
    restartToFinish: 'Aggiornamento installato: chiudi e riapri Pelmora per usare la nuova versione.',
    updateFailed: 'Aggiornamento non riuscito',
  },
} satisfies Dictionary;
