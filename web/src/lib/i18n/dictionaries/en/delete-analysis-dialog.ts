import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Analysis deleted successfully',
    description: 'Are you sure you want to delete this analysis?',
    title: 'Delete Analysis',
    cancel: 'Cancel',
    delete: 'Delete',
    deleting: 'Deleting...',
    error: 'Failed to delete analysis. Please try again.',
  },
} satisfies Dictionary;
