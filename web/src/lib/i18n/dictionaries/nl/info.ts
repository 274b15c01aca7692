import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Lees onze blog',
  },
} satisfies Dictionary;
