import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Read our blog',
  },
} satisfies Dictionary;
