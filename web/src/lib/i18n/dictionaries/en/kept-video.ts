// Texts of the page of a video kept on this device for later.

import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Analyses',
  },
  analysis: {
    analyzeBtn: 'Analyze Video',
  },
  common: {
    back: 'Back',
  },
  keptVideos: {
    pageTitle: 'Video kept for later',
    pageDescription: '{name} · checked on {date}',
    notFound: 'This video is no longer on this phone.',
    notCounted: "This video hasn't been sent yet and doesn't count as an analysis until you analyse it.",
    keepForLater: 'Keep for later',
    delete: 'Delete',
    confirmDeleteTitle: 'Delete this video?',
    confirmDeleteDesc: "The video kept on this phone will be deleted. This can't be undone.",
    deleted: 'Video deleted.',
  },
  videoEditor: {
    validation: {
      warnings: 'Heads-up before you continue',
      passed: 'Video looks good',
      allGood: 'No issues detected.',
    },
  },
} satisfies Dictionary;
