import type { Dictionary } from '../../dictionary';

export default {
  updateChecker: {
    updateAvailable: 'Uppdatering tillgänglig',
    updateAvailableDesc: 'Version {version} är redo att installeras',
    updateNow: 'Uppdatera nu',
    later: 'Senare',
    downloading: 'Hämtar uppdatering',
    downloadingDesc: '{percent} % klart',
    downloaded: 'Uppdatering hämtad',
    installing: 'Installerar och startar om...',
    restartToFinish:
      'Uppdateringen är installerad: stäng och öppna Pelmora igen för att använda den nya versionen.',
    updateFailed: 'Uppdateringen misslyckades',
  },
} satisfies Dictionary;
