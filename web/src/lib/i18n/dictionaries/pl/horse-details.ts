import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nowy wpis',
    diaryNoResults: 'Żaden wpis nie pasuje do wyszukiwania.',
  },
} satisfies Dictionary;
