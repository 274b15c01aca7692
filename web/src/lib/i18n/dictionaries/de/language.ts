import type { Dictionary } from '../../dictionary';

export default {
  language: 'Sprache auswählen',
} satisfies Dictionary;
