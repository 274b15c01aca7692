import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: 'Páginas',
    more: 'Más páginas',
  },
} satisfies Dictionary;
