import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Close',
  },
} satisfies Dictionary;
