import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nytt notat',
    diaryNoResults: 'Ingen notater passer til søket.',
  },
} satisfies Dictionary;
