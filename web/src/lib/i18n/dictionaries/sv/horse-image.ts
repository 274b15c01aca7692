import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Byt bild',
    save: 'Spara bild',
    remove: 'Ta bort bild',
    loading: 'Läser in bild',
  },
} satisfies Dictionary;
