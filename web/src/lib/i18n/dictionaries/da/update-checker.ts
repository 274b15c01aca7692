import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Opdatering tilgængelig',
    updateAvailableDesc: 'Version {version} er klar til installation',
    updateNow: 'Opdater nu',
    later: 'Senere',
    downloading: 'Henter opdatering',
    downloadingDesc: '{percent}% fuldført',
    downloaded: 'Opdatering hentet',
    installing: 'Installerer og genstarter...',
    restartToFinish: 'Opdateringen er installeret: luk og åbn Pelmora igen for at bruge den nye version.',
    updateFailed: 'Opdateringen mislykkedes',
  },
} satisfies Dictionary;
