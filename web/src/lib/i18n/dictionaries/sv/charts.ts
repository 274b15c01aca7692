import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Mer information',
    passes: {
      passLabel: 'Passage {number}',
      frames: 'Bilder {start}–{end}',
    },
  },
} satisfies Dictionary;
