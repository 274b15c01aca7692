import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'Kunne ikke laste inn tidslinjedata',
  },
} satisfies Dictionary;
