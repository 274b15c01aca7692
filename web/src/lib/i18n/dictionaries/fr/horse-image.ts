import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Changer la photo',
    save: 'Enregistrer la photo',
    remove: 'Supprimer la photo',
    loading: 'Chargement de la photo',
  },
} satisfies Dictionary;
