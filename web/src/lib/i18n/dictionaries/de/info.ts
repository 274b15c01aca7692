import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Unseren Blog lesen',
  },
} satisfies Dictionary;
