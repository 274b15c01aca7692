import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Planned',
    dismiss: 'Dismiss',
  },
} satisfies Dictionary;
