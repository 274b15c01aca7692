import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Análise eliminada com sucesso',
    description: 'Tem a certeza de que pretende eliminar esta análise?',
    title: 'Eliminar análise',
    cancel: 'Cancelar',
    delete: 'Eliminar',
    deleting: 'A eliminar...',
    error: 'Não foi possível eliminar a análise. Tente novamente.',
  },
} satisfies Dictionary;
