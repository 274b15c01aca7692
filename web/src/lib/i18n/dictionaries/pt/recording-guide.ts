import type { Dictionary } from '../../dictionary';

export default {
  recordingGuide: {
    close: 'Fechar',
  },
} satisfies Dictionary;
