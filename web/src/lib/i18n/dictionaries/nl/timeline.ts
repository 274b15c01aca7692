import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'De tijdlijngegevens konden niet worden geladen',
  },
} satisfies Dictionary;
