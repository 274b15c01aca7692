import type { Dictionary } from '../../dictionary';

export default {
  imageCropper: {
    zoom: 'Ingrandimento',
    discard: 'Scarta la nuova foto',
    save: 'Salva la foto',
    edit: 'Cambia la foto',
    remove: 'Rimuovi la foto',
  },
} satisfies Dictionary;
