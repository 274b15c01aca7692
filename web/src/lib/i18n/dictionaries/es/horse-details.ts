import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nueva entrada',
    diaryNoResults: 'Ninguna entrada coincide con la búsqueda.',
  },
} satisfies Dictionary;
