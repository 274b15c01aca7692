import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: 'Strony',
    more: 'Więcej stron',
  },
} satisfies Dictionary;
