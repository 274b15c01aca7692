import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Try sending now',
    step1Label: 'Choose Horse',
    step2Label: 'Add Video',
    preAnalysisLabel: 'Pre-analysis',
    step3Label: 'Analysis',
    step1Title: 'Select a horse to analyze',
    step1Description: 'Choose the horse you want to analyze from your list.',
    step2Title: 'Add a video of {name}',
    step2Description: 'Record or upload a video',
    addVideoFirst: 'Record or upload a video first',
    videoQualityBlocked: "This video can't be analyzed: see the checks above",
    preAnalysisTitle: 'Pre-analysis of the video',
    step3Title: 'Analysis in Progress',
    queuedPageTitle: 'Waiting to send',
    queuedTitle: 'Video saved, waiting for a better connection',
    queuedDesc:
      "We couldn't finish sending the video, probably because the connection is weak. Nothing is lost: it's saved on this phone.",
    queuedWhen:
      "It is sent automatically as soon as the connection is good while Pelmora is open, or the next time you open the app. You'll get a notification when the analysis is ready.",
    queuedGoToAnalyses: 'Go to analyses',
    timeLeftMinutes: '~{minutes} min left',
    timeLeftSeconds: '~{seconds}s left',
    slowConnectionTitle: 'Slow connection',
    retryingConnectionDesc:
      'The connection dropped: trying again. Keep Pelmora open; if it does not recover, the video is saved and sent later.',
    slowConnectionDesc:
      'Sending is taking longer than usual. Keep Pelmora open: if the connection drops, the video is saved and sent later.',
    step3CanLeaveDesktop:
      "Your video has been uploaded. You can now browse other pages of the app. You'll get an in-app notification when the analysis is ready, or you can keep waiting here.",
    step3KeepOpen: 'Please keep the app open while we upload your video. This only takes a moment.',
    uploadingVideo: 'Sending the video… {percent}%',
  },
} satisfies Dictionary;
