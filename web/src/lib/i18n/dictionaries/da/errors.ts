import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Hestens data er ikke indlæst',
    videoEditorLoadFailed: 'Videoeditoren kunne ikke indlæses',
    videoSaveFailed: 'Den behandlede video kunne ikke gemmes',
    generic: 'Der opstod en fejl',
  },
} satisfies Dictionary;
