import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Datos del caballo no cargados',
    videoEditorLoadFailed: 'No se pudo cargar el editor de vídeo',
    videoSaveFailed: 'No se pudo guardar el vídeo procesado',
    generic: 'Se produjo un error',
    saveFailed: 'No se pudo guardar la entrada',
  },
} satisfies Dictionary;
