import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Für später aufbewahrt',
    listHint: 'Auf diesem Telefon geprüft, noch nicht gesendet. Öffne eines, um es zu analysieren.',
    notSent: 'Nicht gesendet',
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
    keptToast:
      'Video auf diesem Telefon aufbewahrt. Du findest es unter Analysen, wenn du es analysieren möchtest.',
  },
} satisfies Dictionary;
