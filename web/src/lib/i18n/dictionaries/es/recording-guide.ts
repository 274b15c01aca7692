import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Cerrar',
  },
} satisfies Dictionary;
