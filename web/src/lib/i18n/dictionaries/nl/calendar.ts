import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Gepland',
    dismiss: 'Negeren',
  },
} satisfies Dictionary;
