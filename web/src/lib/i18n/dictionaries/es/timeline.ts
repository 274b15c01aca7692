import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'No se pudieron cargar los datos de la evolución',
  },
} satisfies Dictionary;
