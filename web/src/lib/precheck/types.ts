// The pre-check's report and the records around it.

import type { Detection } from '../native/video';
import type { ShakeSummary } from './camera-motion';
import type { ContrastSummary } from './contrast';
import type { CentroidMotion, HorseSize, Pass } from './passes';

/** A box as fractions of the frame side. */
export interface Box {
  cx: number;
  cy: number;
  w: number;
  h: number;
}

export type Severity = 'error' | 'warning' | 'info';

export type WarningParams = Record<string, string | number>;

/** One finding of the pre-check; `params` fill the placeholders of its text. */
export interface PrecheckWarning {
  severity: Severity;
  code: string;
  params?: WarningParams;
}

export interface CameraShake extends ShakeSummary {
  /** The second largest drift of the view, in frame widths. */
  drift: number;
  /** Probes whose pan speed says the camera was turned. */
  fastProbes: number;
}

export interface ValidationReport {
  framesSampled: number;
  durationMs: number;
  inferenceMsTotal: number;
  horseFrameCounts: { none: number; one: number; multiple: number };
  maxSimultaneousHorses: number;
  distance: { tooFar: number; good: number; tooClose: number; unknown: number };
  clipped: { top: number; bottom: number };
  horseSize: HorseSize;
  centroidMotion: CentroidMotion;
  passes: Pass[];
  startedInside: boolean;
  endedInside: boolean;
  maxConsecutiveMultiHorseFrames: number;
  maxConsecutivePersonOverlapFrames: number;
  maxConsecutiveMountingFrames: number;
  mountingFramesTotal: number;
  framesWithPerson: number;
  cxRange: number;
  cyRange: number;
  sampleDtMs: number;
  warnings: PrecheckWarning[];
  backgroundContrast: ContrastSummary;
  cameraShake?: CameraShake;
}

/** What the report builder tells about each analysed frame as it goes. */
export interface FrameRecord {
  frameIndex: number;
  totalFrames: number;
  timeMs: number;
  inferenceMs: number;
  videoWidth: number;
  videoHeight: number;
  detections: Detection[];
  persons: Detection[];
  /** The lone horse's centre, or null. */
  centroidX: number | null;
  centroidY: number | null;
}

export interface ReportOptions {
  /** Shortest pass in sampled frames. */
  minPassFrames?: number;
  /** Smallest net travel, in frame widths, of a pass that is not static. */
  minPassTravel?: number;
  onFrame?: (frame: FrameRecord) => void;
}

/** The part of a video to keep: startMs to endMs, without cutStartMs to cutEndMs when present. */
export interface Segment {
  startMs: number;
  endMs: number;
  cutStartMs?: number;
  cutEndMs?: number;
}
