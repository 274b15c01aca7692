import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Bewaard voor later',
    listHint: 'Gecontroleerd op deze telefoon, nog niet verzonden. Open er een om hem te analyseren.',
    notSent: 'Niet verzonden',
    pageTitle: 'Video bewaard voor later',
    pageDescription: '{name} · gecontroleerd op {date}',
    notFound: 'Deze video staat niet meer op deze telefoon.',
    notCounted: 'Deze video is nog niet verzonden en telt pas als analyse wanneer je hem analyseert.',
    keepForLater: 'Bewaren voor later',
    delete: 'Verwijderen',
    confirmDeleteTitle: 'Deze video verwijderen?',
    confirmDeleteDesc:
      'De video die op deze telefoon is bewaard, wordt verwijderd. Dit kan niet ongedaan worden gemaakt.',
    deleted: 'Video verwijderd.',
    keptToast: 'Video bewaard op deze telefoon. Je vindt hem bij Analyses wanneer je hem wilt analyseren.',
  },
} satisfies Dictionary;
