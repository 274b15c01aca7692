import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'Tidslinjedata kunne ikke indlæses',
  },
} satisfies Dictionary;
