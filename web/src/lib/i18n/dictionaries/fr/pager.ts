import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: 'Pages',
    more: 'Plus de pages',
  },
} satisfies Dictionary;
