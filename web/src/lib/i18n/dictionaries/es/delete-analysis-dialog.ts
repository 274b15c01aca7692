import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Análisis eliminado correctamente',
    description: '¿Seguro que quieres eliminar este análisis?',
    title: 'Eliminar análisis',
    cancel: 'Cancelar',
    delete: 'Eliminar',
    deleting: 'Eliminando...',
    error: 'No se pudo eliminar el análisis. Inténtalo de nuevo.',
  },
} satisfies Dictionary;
