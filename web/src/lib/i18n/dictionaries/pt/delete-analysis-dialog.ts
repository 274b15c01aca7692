import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Cancelar',
    delete: 'Eliminar',
    deleting: 'A eliminar...',
    error: 'Não foi possível eliminar a análise. Tente novamente.',
  },
} satisfies Dictionary;
