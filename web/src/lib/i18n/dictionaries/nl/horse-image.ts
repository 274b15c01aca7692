import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Foto wijzigen',
    save: 'Foto opslaan',
    remove: 'Foto verwijderen',
    loading: 'Foto laden',
  },
} satisfies Dictionary;
