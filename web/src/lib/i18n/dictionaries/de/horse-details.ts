import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Neuer Eintrag',
    diaryNoResults: 'Keine Einträge passen zur Suche.',
  },
} satisfies Dictionary;
