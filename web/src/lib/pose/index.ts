export { bodyPartLabel, type Translate } from './bodyPartLabel';
export {
  CLOCK_SNAP_SECONDS,
  createMediaClock,
  feedMediaClock,
  isAnchored,
  predictMediaTime,
  PRESENTED_FRAME_GAIN,
  TIME_UPDATE_GAIN,
  unanchor,
  type MediaClock,
} from './clock';
export {
  drawPoseFrame,
  TRAIL_MAX_ALPHA,
  TRAIL_ROWS,
  type DrawPoseOptions,
  type PoseCanvasContext,
  type TrailMode,
} from './draw';
export {
  PoseFrameSync,
  type FrameScheduler,
  type FrameSyncOptions,
  type PresentedFrame,
  type SyncVideo,
} from './frameSync';
export { hitTestPose, MOUSE_HIT_TOLERANCE_PX, TOUCH_HIT_TOLERANCE_PX, type HitLayout } from './hitTest';
export {
  isWebKitFamily,
  LEAD_OVERRIDE_KEY,
  leadMs,
  leadPlatform,
  leadSettingsOfThisRun,
  parseLeadOverride,
  PLATFORM_LEAD_MS,
  platformLeadMs,
  readLeadSettings,
  type LeadPlatform,
  type LeadSettings,
} from './lead';
export { computeOverlayLayout, MIN_POINT_RADIUS, type LayoutInput, type OverlayLayout } from './layout';
export { LEG_COLORS, type LegKey } from './legColors';
export {
  DEFAULT_OVERLAY_FPS,
  isPoseOverlay,
  overlayFps,
  type PoseOverlay,
  type SourceRange,
} from './overlay';
export { TAP_LABEL_MS, watchPointers, type PointerFeedback } from './pointerFeedback';
export { preparePoseOverlay, SMOOTHING_WEIGHTS, type PreparedPoseOverlay } from './prepare';
export { rowAt, rowNear } from './rows';
