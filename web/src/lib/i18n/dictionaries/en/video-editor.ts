import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    title: 'Trim Your Video',
    description:
      'Select the portion of the video that shows the horse. You can also cut out a middle section where the horse leaves the frame.',
    auto: { description: 'Pelmora prepares your video automatically.' },
    tooLarge:
      'Video file is too large (max 500MB). Please record shorter clips or compress the video before uploading.',
    loadFailed: 'Failed to load video',
    unsupportedTitle: 'Video format not supported',
    unsupportedDesc: "This video format isn't supported. Please use a different video.",
    processFailed: 'Failed to process video',
    noVideo: 'No video loaded',
    tooShort: 'Video must be at least 2 seconds long',
    keepFailed: 'The video could not be kept. Please try again.',
    preparing: 'Preparing your video…',
    preparingDesc: 'Pre-analysis in progress: finding the two passes and checking the video.',
    processing: 'Processing video...',
    processingDesc: 'Trimming video and removing audio for upload. This may take a moment...',
    checking: 'Checking video',
    checkingDesc: 'Looking for the horse, checking framing and pass direction…',
    fps: '{fps} fps',
    autoUnavailable:
      "Automatic preparation isn't available right now. Select the part of the video with the two passes manually.",
    adjustingBanner: "You're adjusting the automatic selection by hand.",
    backToAuto: 'Back to automatic selection',
    timeline: 'Part of the video to keep',
    cutManually: 'Cut manually',
    cutMiddle: 'Cut Middle Section',
    removeCut: 'Remove Cut',
    confirm: 'Confirm & Continue',
    editAgain: 'Edit again',
    recordNew: 'Record a new video',
    chooseAnother: 'Choose another video',
    keepForLater: 'Keep for later',
    delete: 'Delete',
    continueAnyway: 'Continue anyway',
    result: {
      failed: 'Video needs to be fixed before continuing',
      selectedPart: 'Selected part: {start} – {end}',
      selectedPartWithCut:
        'Selected part: {start} – {end}, without {cutStart} – {cutEnd} where the horse is out of frame',
      qualityFailed:
        'This video is too short or its quality is too low to be analyzed. Edit it or record a new one.',
    },
    checkError: {
      title: "Couldn't check the video",
      body: "We couldn't check this video. You can continue anyway, but if the horse isn't well framed the analysis may not work.",
    },
  },
} satisfies Dictionary;
