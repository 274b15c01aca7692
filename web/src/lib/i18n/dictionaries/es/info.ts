import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Leer nuestro blog',
  },
} satisfies Dictionary;
