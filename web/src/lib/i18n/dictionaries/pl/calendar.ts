import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    planned: 'Zaplanowane',
    dismiss: 'Odrzuć',
  },
} satisfies Dictionary;
