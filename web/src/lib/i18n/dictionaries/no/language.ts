import type { Dictionary } from '../../dictionary';

export default {
  language: 'Velg språk',
} satisfies Dictionary;
