import type { Dictionary } from '../../dictionary';

export default {
  language: 'Wybierz język',
} satisfies Dictionary;
