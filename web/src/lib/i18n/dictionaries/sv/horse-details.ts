import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Ny anteckning',
    diaryNoResults: 'Inga anteckningar matchar sökningen.',
  },
} satisfies Dictionary;
