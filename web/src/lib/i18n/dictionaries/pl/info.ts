import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Czytaj naszego bloga',
  },
} satisfies Dictionary;
