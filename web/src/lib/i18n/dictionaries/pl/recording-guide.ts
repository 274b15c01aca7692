import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Zamknij',
  },
} satisfies Dictionary;
