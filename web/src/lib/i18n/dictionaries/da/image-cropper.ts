import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Forstørrelse',
    discard: 'Kassér det nye billede',
    save: 'Gem billedet',
    edit: 'Skift billede',
    remove: 'Fjern billedet',
  },
} satisfies Dictionary;
