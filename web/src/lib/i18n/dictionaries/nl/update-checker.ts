import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Update beschikbaar',
    updateAvailableDesc: 'Versie {version} is klaar om te installeren',
    updateNow: 'Nu bijwerken',
    later: 'Later',
    downloading: 'Update downloaden',
    downloadingDesc: '{percent}% voltooid',
    downloaded: 'Update gedownload',
    installing: 'Installeren en opnieuw starten...',
    restartToFinish:
      'Update geïnstalleerd: sluit Pelmora en open het opnieuw om de nieuwe versie te gebruiken.',
    updateFailed: 'Update mislukt',
  },
} satisfies Dictionary;
