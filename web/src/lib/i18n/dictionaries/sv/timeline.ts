import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'Det gick inte att läsa in tidslinjedata',
  },
} satisfies Dictionary;
