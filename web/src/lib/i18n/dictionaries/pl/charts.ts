import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Więcej informacji',
    passes: {
      passLabel: 'Przejście {number}',
      frames: 'Klatki {start}–{end}',
    },
  },
} satisfies Dictionary;
