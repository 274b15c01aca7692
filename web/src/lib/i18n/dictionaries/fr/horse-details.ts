import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nouvelle entrée',
    diaryNoResults: 'Aucune entrée ne correspond à la recherche.',
  },
} satisfies Dictionary;
