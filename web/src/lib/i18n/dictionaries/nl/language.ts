import type { Dictionary } from '../../dictionary';

export default {
  language: 'Taal selecteren',
} satisfies Dictionary;
