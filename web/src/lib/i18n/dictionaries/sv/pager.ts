import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: 'Sidor',
    more: 'Fler sidor',
  },
} satisfies Dictionary;
