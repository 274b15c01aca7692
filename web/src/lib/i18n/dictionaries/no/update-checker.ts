import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Oppdatering tilgjengelig',
    updateAvailableDesc: 'Versjon {version} er klar til installering',
    updateNow: 'Oppdater nå',
    later: 'Senere',
    downloading: 'Laster ned oppdatering',
    downloadingDesc: '{percent} % fullført',
    downloaded: 'Oppdatering lastet ned',
    installing: 'Installerer og starter på nytt...',
    restartToFinish: 'Oppdateringen er installert: lukk og åpne Pelmora igjen for å bruke den nye versjonen.',
    updateFailed: 'Oppdateringen mislyktes',
  },
} satisfies Dictionary;
