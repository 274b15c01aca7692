import type { Dictionary } from '../../dictionary';

export default {
  language: 'Select Language',
} satisfies Dictionary;
