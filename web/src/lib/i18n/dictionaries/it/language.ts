import type { Dictionary } from '../../dictionary';

export default {
  language: 'Seleziona lingua',
} satisfies Dictionary;
