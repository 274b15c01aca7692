import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Lukk',
  },
} satisfies Dictionary;
