import type { Dictionary } from '../../dictionary';

export default {
  info: {
    ctaBlog: 'Les bloggen vår',
  },
} satisfies Dictionary;
