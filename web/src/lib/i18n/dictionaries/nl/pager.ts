import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: "Pagina's",
    more: "Meer pagina's",
  },
} satisfies Dictionary;
