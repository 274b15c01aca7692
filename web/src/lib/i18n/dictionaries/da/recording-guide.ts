import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Luk',
  },
} satisfies Dictionary;
