import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Preparing video for upload...',
    completed: 'Analysis completed successfully!',
    processingResults: 'Analysis completed! Processing results...',
    queued: 'Your analysis will start soon...',
  },
  analysis: {
    progressMessage0: 'Uploading video...',
    progressMessage1: 'Uploading video...',
    progressMessage2: 'Analyzing video...',
    analysisFailedDesc: 'We could not complete the analysis for this video.',
    analysisFailedToast: 'Analysis Failed ❌',
    analysisComplete: 'Analysis Complete',
    completedWithWarnings: 'completed with warnings',
    completedSuccessfully: 'completed successfully',
    analysisCompleted: 'Analysis Completed!',
    analysisCompletedDesc: 'Your analysis has been {status}.',
    sendingNow: 'Sending…',
  },
  analysisWizard: {
    queuedSendNow: 'Try sending now',
  },
  analyses: {
    queuedTitle: 'Waiting to be sent',
    queuedHint: 'Saved on this phone, sent automatically when the connection is good',
  },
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
  deleteAnalysisDialog: {
    cancel: 'Cancel',
    delete: 'Delete',
    deleting: 'Deleting...',
    error: 'Failed to delete analysis. Please try again.',
  },
  keptVideos: {
    listTitle: 'Kept for later',
    listHint: 'Checked on this phone, not sent yet. Open one to analyse it.',
    notSent: 'Not sent',
  },
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: "We couldn't receive the video. Please try uploading it again.",
      E_VIDEO_UNREADABLE: 'This video could not be read. Please try a different video.',
      E_BACKGROUND_LOW_CONTRAST:
        'The horse blends into the background in part of the video, so its legs cannot be tracked reliably. Record again in front of a background that contrasts with the horse.',
      E_VIDEO_TOO_DARK:
        "The video is too dark to follow the horse's legs. Record again in daylight or in a well lit place, so the horse and its legs stand out clearly.",
      E_PASS_LEGS_UNCLEAR:
        "We could not tell the horse's left and right legs apart in this video, so the results would not be reliable. Record again with the main light source behind you or to your side, not behind the horse, so the side facing the camera is well lit.",
      E_VIDEO_NO_STREAM: "This file doesn't contain a video. Please choose another one.",
      E_VIDEO_FPS_LOW: 'Video frame rate is too low. Please record at 30fps or higher.',
      E_VIDEO_TOO_SHORT: 'Video is too short. Please record at least 5 seconds.',
      E_VIDEO_TOO_LONG: 'Video is too long. Please trim to 45 seconds or less.',
      E_VIDEO_RES_LOW: 'Video resolution is too low. Please record in HD (720p) or higher.',
      E_VIDEO_CONVERT: "We couldn't process this video. Please try a different one.",
      E_FRAMING_TOO_CLOSE:
        'The horse is too close to the camera. Please record with the horse further away so the full body is visible.',
      E_FRAMING_TOO_FAR:
        'The horse is too far from the camera. Please record with the horse closer so body details are visible.',
      E_PASS_VIDEO_SHORT: 'The video is too short for analysis. Please record a longer video.',
      E_PASS_INSUFFICIENT: 'Could not detect enough body parts. Please ensure the horse is clearly visible.',
      E_PASS_NO_HORSE: 'No horse was detected in the video. Please ensure the horse is visible.',
      E_PASS_NO_DIRECTION:
        "Could not determine the horse's direction. Please ensure the horse walks across the frame.",
      E_PASS_DIRECTION_UNCLEAR: "Could not determine the horse's walking direction clearly.",
      E_PASS_SINGLE:
        'Only one pass was detected. The horse must enter from one side, cross and exit on the other, then come back in from that side, cross back and exit, so both sides of the horse are filmed.',
      E_PASS_HORSE_STOPPED:
        'It seems the horse stops during a pass. It must keep moving without stopping until it has left the frame.',
      E_PASS_SPEED_MISMATCH:
        'It seems the horse moves at a different gait or speed in the two passes (for example walking one way and trotting back). It must keep the same gait and speed in both passes.',
      E_PASS_LUNGING:
        'It seems the horse moves on a circle (for example on the lunge): it passes once close to the camera and once far from it. Record two straight passes in front of the camera, at the same distance, one in each direction.',
      E_CONFIG_NOT_FOUND: 'Something went wrong on our side. Please try again or contact support.',
      E_CONFIG_LOAD: 'Something went wrong on our side. Please try again or contact support.',
      E_CONFIG_FIX: 'Something went wrong on our side. Please try again or contact support.',
      E_DLC_PROCESSING: "We couldn't analyze this video. Please try again.",
      E_NO_CSV: "We couldn't finish the analysis. Please try again.",
      E_ANALYSIS_DATA: "We couldn't finish the analysis. Please try again.",
      E_UPLOAD: 'Failed to save the analysis results. Please try again.',
      E_UPLOAD_EMPTY: 'No analysis results were saved. Please try again.',
      E_GPU_UNAVAILABLE: 'We had a temporary problem. Please try again.',
      E_UPLOAD_RESULTS: 'Error saving the analysis results. Please try again.',
      E_UNEXPECTED: 'An unexpected error occurred. Please try again or contact support.',
    },
  },
  common: {
    cancel: 'Cancel',
  },
} satisfies Dictionary;
