import type { Dictionary } from '../../dictionary';

export default {
  horseImage: {
    edit: 'Cambiar foto',
    save: 'Guardar foto',
    remove: 'Eliminar foto',
    loading: 'Cargando foto',
  },
} satisfies Dictionary;
