import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Update verfügbar',
    updateAvailableDesc: 'Version {version} ist bereit zur Installation',
    updateNow: 'Jetzt aktualisieren',
    later: 'Später',
    downloading: 'Update wird heruntergeladen',
    downloadingDesc: '{percent} % abgeschlossen',
    downloaded: 'Update heruntergeladen',
    installing: 'Wird installiert und neu gestartet...',
    restartToFinish:
      'Update installiert: Schließe Pelmora und öffne es erneut, um die neue Version zu verwenden.',
    updateFailed: 'Update fehlgeschlagen',
  },
} satisfies Dictionary;
