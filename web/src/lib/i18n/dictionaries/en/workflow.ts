import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Preparing video for upload...',
    completed: 'Analysis completed successfully!',
    processingResults: 'Analysis completed! Processing results...',
    queued: 'Your analysis will start soon...',
  },
} satisfies Dictionary;
