import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Previsto',
    dismiss: 'Ignora',
  },
} satisfies Dictionary;
