import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Vergroting',
    discard: 'Nieuwe foto weggooien',
    save: 'Foto opslaan',
    edit: 'Foto wijzigen',
    remove: 'Foto verwijderen',
  },
} satisfies Dictionary;
