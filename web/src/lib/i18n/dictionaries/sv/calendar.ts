import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Planerad',
    dismiss: 'Avfärda',
  },
} satisfies Dictionary;
