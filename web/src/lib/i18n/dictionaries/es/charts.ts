import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Más información',
    passes: {
      passLabel: 'Pasada {number}',
      frames: 'Fotogramas {start}–{end}',
    },
  },
} satisfies Dictionary;
