import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Chiudi',
  },
} satisfies Dictionary;
