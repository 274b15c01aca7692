import type { Dictionary } from '../../dictionary';

export default {
  charts: {
    info: 'Mais informações',
    passes: {
      passLabel: 'Passagem {number}',
      frames: 'Imagens {start}–{end}',
    },
  },
} satisfies Dictionary;
