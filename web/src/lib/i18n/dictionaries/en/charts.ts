import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'More information',
    passes: {
      passLabel: 'Pass {number}',
      frames: 'Frames {start}–{end}',
    },
  },
} satisfies Dictionary;
