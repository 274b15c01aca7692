import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Ler o nosso blog',
  },
} satisfies Dictionary;
