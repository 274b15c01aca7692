import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Fermer',
  },
} satisfies Dictionary;
