import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Agrandissement',
    discard: 'Abandonner la nouvelle photo',
    save: 'Enregistrer la photo',
    edit: 'Changer la photo',
    remove: 'Supprimer la photo',
  },
} satisfies Dictionary;
