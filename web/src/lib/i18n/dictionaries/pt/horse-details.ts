import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nova entrada',
    diaryNoResults: 'Nenhuma entrada corresponde à pesquisa.',
  },
} satisfies Dictionary;
