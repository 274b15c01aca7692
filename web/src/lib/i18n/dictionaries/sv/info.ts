import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Läs vår blogg',
  },
} satisfies Dictionary;
