import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Læs vores blog',
  },
} satisfies Dictionary;
