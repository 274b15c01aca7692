import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Planlagt',
    dismiss: 'Avvis',
  },
} satisfies Dictionary;
