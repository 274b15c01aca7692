import type { Dictionary } from '../../dictionary';

export default {
  analysisBusy: {
    deleteVideo: 'Delete the video',
    confirmDeleteTitle: 'Delete the unsent video?',
    confirmDeleteDesc: "The saved video is deleted and this analysis will not be made. This can't be undone.",
    deleted: 'Video deleted',
    runningTitle: 'An analysis is already in progress',
    runningDesc: 'You can start a new one as soon as this one is finished.',
    runningAlertTitle: 'Analysis in progress',
    runningAlertDesc: "You'll get a notification when it's ready.",
    openAnalysis: 'Open the analysis',
    unsentTitle: 'A video is waiting to be sent',
    unsentDesc: 'Before starting a new analysis, send or delete the saved video.',
    unsentAlertDesc: "It's saved on this phone and is sent automatically when the connection is good.",
    unsentElsewhereDesc:
      'Its upload started but did not finish, and the video is not on this phone. Delete it to start a new analysis.',
  },
} satisfies Dictionary;
