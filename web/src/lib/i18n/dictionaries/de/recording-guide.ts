import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Schließen',
  },
} satisfies Dictionary;
