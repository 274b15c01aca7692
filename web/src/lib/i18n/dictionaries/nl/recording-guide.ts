import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Sluiten',
  },
} satisfies Dictionary;
