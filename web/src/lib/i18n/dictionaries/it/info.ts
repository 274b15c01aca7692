import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Leggi il nostro blog',
  },
} satisfies Dictionary;
