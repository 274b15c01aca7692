import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: 'Pagine',
    more: 'Altre pagine',
  },
} satisfies Dictionary;
