import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Alterar foto',
    save: 'Guardar foto',
    remove: 'Eliminar foto',
    loading: 'A carregar foto',
  },
} satisfies Dictionary;
