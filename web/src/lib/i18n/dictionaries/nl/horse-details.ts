import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nieuwe notitie',
    diaryNoResults: 'Geen notities komen overeen met je zoekopdracht.',
  },
} satisfies Dictionary;
