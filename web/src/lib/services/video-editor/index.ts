// The video editor's work: opening a video, compatibility copies, the pre-check and the shared scan
// of a whole video, trimming with the check of the clip, the clip's files and the funnel steps.

export { DEFAULT_FPS, knownFrameRate, measureFrameRate } from './frame-rate';
export {
  reportPreparationFailure,
  shakeText,
  trackBackToAutomatic,
  trackManualChecked,
  trackManualOpened,
  trackNoTwoPasses,
  trackPreparation,
  trackPreparationTrimFailed,
  trackPreparedClip,
  trackVideoUnsupported,
  warningCodes,
  type ManualOutcome,
  type ManualReason,
} from './funnel';
export {
  canMakeCompatibilityCopy,
  MAX_VIDEO_BYTES,
  makeCompatibilityCopy,
  openVideo,
  removeEditorFiles,
  SCAN_MAX_FRAMES,
  scanWholeVideo,
  takeClipAsFile,
  trimAndCheckClip,
  type OpenedVideo,
} from './preparation';
export { joinedBarPercent, stepBar } from './running-scans';
