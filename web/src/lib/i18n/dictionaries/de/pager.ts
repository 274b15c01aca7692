import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: 'Seiten',
    more: 'Weitere Seiten',
  },
} satisfies Dictionary;
