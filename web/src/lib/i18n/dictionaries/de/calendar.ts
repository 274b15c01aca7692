import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Geplant',
    dismiss: 'Verwerfen',
  },
} satisfies Dictionary;
