import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Ny note',
    diaryNoResults: 'Ingen noter matcher din søgning.',
  },
} satisfies Dictionary;
