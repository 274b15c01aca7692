import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Meer informatie',
    passes: {
      passLabel: 'Doorgang {number}',
      frames: 'Beelden {start}–{end}',
    },
  },
} satisfies Dictionary;
