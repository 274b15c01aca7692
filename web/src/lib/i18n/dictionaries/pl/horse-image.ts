import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Zmień zdjęcie',
    save: 'Zapisz zdjęcie',
    remove: 'Usuń zdjęcie',
    loading: 'Wczytywanie zdjęcia',
  },
} satisfies Dictionary;
