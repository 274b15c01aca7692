import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: 'Pages',
    more: 'More pages',
  },
} satisfies Dictionary;
