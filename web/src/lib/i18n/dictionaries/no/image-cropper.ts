import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Forstørrelse',
    discard: 'Forkast det nye bildet',
    save: 'Lagre bildet',
    edit: 'Bytt bilde',
    remove: 'Fjern bildet',
  },
} satisfies Dictionary;
