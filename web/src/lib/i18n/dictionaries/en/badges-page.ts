import type { Dictionary } from '../../dictionary';

export default {
  badgesPage: {
    user: 'User',
    title: 'Badges',
    description: 'To obtain a badge, you must complete the required tasks',
    achieved: 'Achieved',
  },
} satisfies Dictionary;
