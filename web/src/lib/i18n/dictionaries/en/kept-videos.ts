import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Kept for later',
    listHint: 'Checked on this phone, not sent yet. Open one to analyse it.',
    notSent: 'Not sent',
    pageTitle: 'Video kept for later',
    pageDescription: '{name} · checked on {date}',
    notFound: 'This video is no longer on this phone.',
    notCounted: "This video hasn't been sent yet and doesn't count as an analysis until you analyse it.",
    keepForLater: 'Keep for later',
    delete: 'Delete',
    confirmDeleteTitle: 'Delete this video?',
    confirmDeleteDesc: "The video kept on this phone will be deleted. This can't be undone.",
    deleted: 'Video deleted.',
    keptToast: 'Video kept on this phone. Find it in Analyses when you want to analyse it.',
  },
} satisfies Dictionary;
