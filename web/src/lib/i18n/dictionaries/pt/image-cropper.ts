import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Ampliação',
    discard: 'Descartar a nova foto',
    save: 'Guardar a foto',
    edit: 'Alterar a foto',
    remove: 'Remover a foto',
  },
} satisfies Dictionary;
