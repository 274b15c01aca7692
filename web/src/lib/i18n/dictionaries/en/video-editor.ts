import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Heads-up before you continue',
      passed: 'Video looks good',
      allGood: 'No issues detected.',
      error: {
        multipleHorses:
          'It seems there may be more than one horse in the video. Record only the horse you want to analyze, with no other horses in frame.',
        cameraFollowingOrStationary:
          'It seems the horse stays almost in the same spot: the camera may be following the horse, or the horse may not be crossing the frame from the side. Keep the camera still (tripod recommended) and record two straight passes in front of it.',
        cameraMoved:
          'It seems the camera moves during the recording: it turns or drifts from where it started. Keep the phone still for the whole video: a phone stand or tripod is best, but holding it steady by hand is fine.',
        horseClippedTop:
          'It seems the horse is cut off at the top in {percent}% of frames. Leave a little more space above the horse.',
        horseClippedBottom:
          'It seems the horse is cut off at the bottom in {percent}% of frames. Leave a little more space below the horse.',
        trimStartsInside:
          'It seems the video starts with the horse already in frame. Start recording before the horse comes in: it must enter from one side, exit on the other, then come back in and exit again.',
        trimEndsInside:
          'It seems the video ends with the horse still in frame. Keep recording until the horse, after coming back the opposite way, has left the frame.',
        passDidntEnterFromEdge:
          'It seems one pass starts with the horse already near the middle of the frame. Each pass must start with the horse entering from the edge of the frame.',
        passDidntExitFromEdge:
          'It seems one pass ends before the horse leaves the frame. Each pass must end with the horse exiting on the opposite side of the frame.',
        horseStoppedDuringPass:
          'It seems the horse stops during a pass. It must keep moving without stopping until it has left the frame.',
        noDirectionalPass:
          'It seems passes in both directions are missing. The horse must enter from one side and exit on the other, then come back in from that side and exit, so both sides of the horse are filmed.',
        singlePass:
          'It seems there is only one clear pass. After exiting, the horse must come back in from the same side, cross back and exit, so its other side is filmed too.',
        noCompletePasses:
          "We couldn't find two complete passes. The horse must enter from one side, cross and exit on the other, then come back in from that side, cross back and exit: this way both sides of the horse are filmed.",
        mountingHorseUnsupported:
          'It seems a person is mounted on or riding the horse. Mounted riding analysis is not supported yet. Record the horse moving freely or led by hand, with no rider.',
        lungingUnsupported:
          'It seems the horse is moving in a lunging/circling pattern, moving nearer and farther from the camera. This movement type is not supported yet. Instead, record two straight passes in front of the camera: one left to right and one right to left, or vice versa.',
        depthMovementUnsupported:
          'It seems the horse is moving mostly toward and away from the camera, changing size a lot. Instead, record the horse from the side with two straight passes in front of the camera: one left to right and one right to left, or vice versa.',
        tooManyPasses:
          'It seems there are {count} complete passes. For now, use only 2 straight passes, one in each direction.',
        passesSameDirection:
          'It seems both passes go in the same direction. The second pass must go the opposite way: the horse comes back in from the side where it exited, so its other side is filmed.',
        cameraNotLevel:
          'It seems the horse moves noticeably up or down in the frame during a pass. Keep the camera more level and choose a path that is as flat as possible.',
        backgroundLowContrast:
          'From {start} to {end} the horse blends into the background: its coat has the same colour as what is behind it, so its legs cannot be tracked reliably. Record again in front of a background that contrasts with the horse, such as a wall or fence of a different colour.',
        videoTooDark:
          'It seems the video is too dark: the horse and its legs do not stand out enough to be tracked reliably. Record again in daylight or in a well lit place.',
      },
      warning: {
        backgroundLowContrast:
          'From {start} to {end}, the background behind the horse has the colour of its coat, so the horse may be hard to track. If you can, record in front of a background that contrasts with the horse.',
        horseRarelyVisible:
          'It seems the horse is visible in only {percent}% of the frames. Keep the video short: start just before the horse enters, and stop once it has come back the opposite way and left the frame.',
        cameraShaky:
          'It seems the video is shaky: the camera moves during the recording. Rest the phone on something steady or use a tripod, so the measurements are more precise.',
        oftenTooFar:
          'It seems the horse is a little too far away in {percent}% of frames. Move slightly closer.',
        oftenTooClose:
          'It seems the horse is a little too close in {percent}% of frames. Step slightly farther back.',
        personOverlappingHorse:
          "It seems a person overlaps the horse. Try to keep the person behind the horse from the camera's perspective, so the horse outline stays clear.",
        passesSpeedMismatch:
          'It seems the two passes have different speeds (about {ratio}×). Try to keep a similar speed in both directions.',
        passesDifferentGait:
          'It seems the horse moves at a different gait or speed in the two passes (for example walking one way and trotting back). It must keep the same gait and speed in both passes.',
        inconsistentSpeed:
          "It seems the horse's speed changes during a pass. Try to keep a steadier speed until the horse leaves the frame.",
      },
      info: {
        bothDirectionsDetected: 'Two passes in opposite directions detected.',
      },
      errorBody:
        "We couldn't check this video. You can continue anyway, but if the horse isn't well framed the analysis may not work.",
    },
    title: 'Trim Your Video',
    description:
      'Select the portion of the video that shows the horse. You can also cut out a middle section where the horse leaves the frame.',
    auto: {
      description: 'Pelmora prepares your video automatically.',
    },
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
