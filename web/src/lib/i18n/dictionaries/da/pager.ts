import type { Dictionary } from '../../dictionary';

export default {
  pager: {
    label: 'Sider',
    more: 'Flere sider',
  },
} satisfies Dictionary;
