import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'Failed to load timeline data',
  },
} satisfies Dictionary;
