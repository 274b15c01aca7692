import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Ampliación',
    discard: 'Descartar la foto nueva',
    save: 'Guardar la foto',
    edit: 'Cambiar la foto',
    remove: 'Quitar la foto',
  },
} satisfies Dictionary;
