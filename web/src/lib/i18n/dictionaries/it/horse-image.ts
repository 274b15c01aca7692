import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Cambia foto',
    save: 'Salva foto',
    remove: 'Elimina foto',
    loading: 'Caricamento della foto',
  },
} satisfies Dictionary;
