import type { Dictionary } from '../../dictionary';

export default {
  forceUpdate: {
    title: 'Aggiornamento necessario',
    description: 'Questa versione di Pelmora non è più supportata. Aggiorna per continuare.',
    currentVersion: 'Versione attuale',
    requiredVersion: 'Versione richiesta',
    installUpdate: 'Installa aggiornamento',
    installing: 'Installazione...',
    manualDesktop: "Se l'aggiornamento non si installa, scarica l'ultima versione da {domain}.",
  },
} satisfies Dictionary;
