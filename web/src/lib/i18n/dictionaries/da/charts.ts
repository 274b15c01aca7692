import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Mere information',
    passes: {
      passLabel: 'Passage {number}',
      frames: 'Billeder {start}–{end}',
    },
  },
} satisfies Dictionary;
