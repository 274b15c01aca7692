import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Hästens uppgifter har inte lästs in',
    videoEditorLoadFailed: 'Videoredigeraren kunde inte läsas in',
    videoSaveFailed: 'Den bearbetade videon kunde inte sparas',
    generic: 'Ett fel uppstod',
    saveFailed: 'Det gick inte att spara posten',
  },
} satisfies Dictionary;
