import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'Die Verlaufsdaten konnten nicht geladen werden',
  },
} satisfies Dictionary;
