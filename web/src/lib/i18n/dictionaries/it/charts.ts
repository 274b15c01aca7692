import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Maggiori informazioni',
    passes: {
      passLabel: 'Passaggio {number}',
      frames: 'Fotogrammi {start}–{end}',
    },
  },
} satisfies Dictionary;
