import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Stäng',
  },
} satisfies Dictionary;
