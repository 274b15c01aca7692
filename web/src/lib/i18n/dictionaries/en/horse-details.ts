import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Add entry',
    diaryNoResults: 'No diary entries match your search.',
  },
} satisfies Dictionary;
