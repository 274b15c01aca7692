import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Förstoring',
    discard: 'Släng det nya fotot',
    save: 'Spara fotot',
    edit: 'Byt foto',
    remove: 'Ta bort fotot',
  },
} satisfies Dictionary;
