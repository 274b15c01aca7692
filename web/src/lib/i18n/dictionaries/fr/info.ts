import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Lire notre blog',
  },
} satisfies Dictionary;
