import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nuova voce',
    diaryNoResults: 'Nessuna voce corrisponde alla ricerca.',
  },
} satisfies Dictionary;
