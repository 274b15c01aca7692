import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Weitere Informationen',
    passes: {
      passLabel: 'Durchgang {number}',
      frames: 'Bilder {start}–{end}',
    },
  },
} satisfies Dictionary;
