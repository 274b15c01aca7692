import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Powiększenie',
    discard: 'Odrzuć nowe zdjęcie',
    save: 'Zapisz zdjęcie',
    edit: 'Zmień zdjęcie',
    remove: 'Usuń zdjęcie',
  },
} satisfies Dictionary;
