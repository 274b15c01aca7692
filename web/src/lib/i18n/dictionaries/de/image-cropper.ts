import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Vergrößerung',
    discard: 'Neues Foto verwerfen',
    save: 'Foto speichern',
    edit: 'Foto ändern',
    remove: 'Foto entfernen',
  },
} satisfies Dictionary;
