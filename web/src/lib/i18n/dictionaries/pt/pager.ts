import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: 'Páginas',
    more: 'Mais páginas',
  },
} satisfies Dictionary;
