import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Nie wczytano danych konia',
    videoEditorLoadFailed: 'Nie udało się wczytać edytora wideo',
    videoSaveFailed: 'Nie udało się zapisać przetworzonego wideo',
    generic: 'Wystąpił błąd',
    saveFailed: 'Nie udało się zapisać wpisu',
  },
} satisfies Dictionary;
