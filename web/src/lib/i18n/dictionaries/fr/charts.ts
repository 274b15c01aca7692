import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: "Plus d'informations",
    passes: {
      passLabel: 'Passage {number}',
      frames: 'Images {start}–{end}',
    },
  },
} satisfies Dictionary;
