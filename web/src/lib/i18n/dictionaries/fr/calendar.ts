import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Prévu',
    dismiss: 'Ignorer',
  },
} satisfies Dictionary;
