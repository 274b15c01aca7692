import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Cancelar',
    delete: 'Eliminar',
    deleting: 'Eliminando...',
    error: 'No se pudo eliminar el análisis. Inténtalo de nuevo.',
  },
} satisfies Dictionary;
