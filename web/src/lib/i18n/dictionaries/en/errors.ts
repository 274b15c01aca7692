import type { Dictionary } from '../../dictionary';

export default {
  errors: {
    horseDataNotLoaded: 'Horse data not loaded',
    videoEditorLoadFailed: 'Failed to load video editor',
    videoSaveFailed: 'Failed to save processed video',
    generic: 'An error occurred',
    saveFailed: 'Failed to save entry',
  },
} satisfies Dictionary;
