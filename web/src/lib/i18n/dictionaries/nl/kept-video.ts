import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Analyses',
  },
  analysis: {
    analyzeBtn: 'Video analyseren',
  },
  common: {
    back: 'Terug',
  },
  keptVideos: {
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
  },
  videoEditor: {
    validation: {
      warnings: 'Let op voordat je verdergaat',
      passed: 'De video ziet er goed uit',
      allGood: 'Geen problemen gevonden.',
    },
  },
} satisfies Dictionary;
