import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Dados do cavalo não carregados',
    videoEditorLoadFailed: 'Não foi possível carregar o editor de vídeo',
    videoSaveFailed: 'Não foi possível guardar o vídeo processado',
    generic: 'Ocorreu um erro',
    saveFailed: 'Não foi possível guardar a entrada',
  },
} satisfies Dictionary;
