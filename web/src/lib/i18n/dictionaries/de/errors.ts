import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Pferdedaten nicht geladen',
    videoEditorLoadFailed: 'Video-Editor konnte nicht geladen werden',
    videoSaveFailed: 'Bearbeitetes Video konnte nicht gespeichert werden',
    generic: 'Ein Fehler ist aufgetreten',
    saveFailed: 'Eintrag konnte nicht gespeichert werden',
  },
} satisfies Dictionary;
