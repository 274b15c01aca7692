import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Analysen',
  },
  analysis: {
    analyzeBtn: 'Video analysieren',
  },
  common: {
    back: 'Zurück',
  },
  keptVideos: {
    pageTitle: 'Für später aufbewahrtes Video',
    pageDescription: '{name} · geprüft am {date}',
    notFound: 'Dieses Video ist nicht mehr auf diesem Telefon.',
    notCounted: 'Dieses Video wurde noch nicht gesendet und zählt erst als Analyse, wenn du es analysierst.',
    keepForLater: 'Für später aufbewahren',
    delete: 'Löschen',
    confirmDeleteTitle: 'Dieses Video löschen?',
    confirmDeleteDesc:
      'Das auf diesem Telefon aufbewahrte Video wird gelöscht. Dies kann nicht rückgängig gemacht werden.',
    deleted: 'Video gelöscht.',
  },
  videoEditor: {
    validation: {
      warnings: 'Hinweis, bevor du fortfährst',
      passed: 'Das Video sieht gut aus',
      allGood: 'Keine Probleme gefunden.',
    },
  },
} satisfies Dictionary;
