import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Foto ändern',
    save: 'Foto speichern',
    remove: 'Foto löschen',
    loading: 'Foto wird geladen',
  },
} satisfies Dictionary;
