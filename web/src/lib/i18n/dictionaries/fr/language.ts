import type { Dictionary } from '../../dictionary';

export default {
  language: 'Choisir la langue',
} satisfies Dictionary;
