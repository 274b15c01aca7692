import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Previsto',
    dismiss: 'Descartar',
  },
} satisfies Dictionary;
