import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Paardgegevens niet geladen',
    videoEditorLoadFailed: 'Video-editor kon niet worden geladen',
    videoSaveFailed: 'Bewerkte video kon niet worden opgeslagen',
    generic: 'Er is een fout opgetreden',
    saveFailed: 'Invoer kon niet worden opgeslagen',
  },
} satisfies Dictionary;
