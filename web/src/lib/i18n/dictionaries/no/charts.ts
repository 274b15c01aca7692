import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Mer informasjon',
    passes: {
      passLabel: 'Passering {number}',
      frames: 'Bilder {start}–{end}',
    },
  },
} satisfies Dictionary;
