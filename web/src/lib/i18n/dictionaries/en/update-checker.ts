import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Update Available',
    updateAvailableDesc: 'Version {version} is ready to install',
    updateNow: 'Update Now',
    later: 'Later',
    downloading: 'Downloading Update',
    downloadingDesc: '{percent}% complete',
    downloaded: 'Update Downloaded',
    installing: 'Installing and restarting...',
    restartToFinish: 'Update installed: close and reopen Pelmora to use the new version.',
    updateFailed: 'Update Failed',
  },
} satisfies Dictionary;
