import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Cancel',
    delete: 'Delete',
    deleting: 'Deleting...',
    error: 'Failed to delete analysis. Please try again.',
  },
} satisfies Dictionary;
