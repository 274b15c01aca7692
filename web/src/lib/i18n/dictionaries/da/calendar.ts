import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Planlagt',
    dismiss: 'Afvis',
  },
} satisfies Dictionary;
