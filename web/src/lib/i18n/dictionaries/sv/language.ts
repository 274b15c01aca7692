import type { Dictionary } from '../../dictionary';

export default {
  language: 'Välj språk',
} satisfies Dictionary;
