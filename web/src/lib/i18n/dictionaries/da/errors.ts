import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Hestens data er ikke indlæst',
    videoEditorLoadFailed: 'Videoeditoren kunne ikke indlæses',
    videoSaveFailed: 'Den behandlede video kunne ikke gemmes',
    generic: 'Der opstod en fejl',
    saveFailed: 'Posten kunne ikke gemmes',
  },
} satisfies Dictionary;
