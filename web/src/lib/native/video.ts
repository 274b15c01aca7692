// The on-device video check: frames sampled over the whole video, with the horses and people the
// detector found, an appearance grid around a lone horse and short motion probes.

import { Channel, invoke } from './core';

/** A detector box; values that were not finite on the native side arrive as null. */
export interface Detection {
  /** Box centre, as fractions of the frame side. */
  cx: number | null;
  cy: number | null;
  w: number | null;
  h: number | null;
  score: number | null;
}

export type Rgb = [number, number, number];

/** One colour per cell over and around a lone horse; cells off the frame or on a person are null. */
export interface AppearanceGrid {
  version: string;
  cols: number;
  rows: number;
  /** Left, top, right and bottom edge in box widths and heights from the box's left and top edges. */
  extent: [number, number, number, number];
  cells: (Rgb | null)[];
}

/** Three grey frames 1/30 s apart, `width` × `height` bytes each, one after the other in base64. */
export interface MotionProbeSet {
  width: number;
  height: number;
  timesMs: number[];
  frames: string;
}

export interface FrameDetections {
  frameIndex: number;
  timeMs: number;
  inferenceMs: number;
  /** Highest score first, as are `persons`. */
  horses: Detection[];
  persons: Detection[];
  appearance: AppearanceGrid | null;
  motion: MotionProbeSet | null;
}

export interface FrameValidationResult {
  durationMs: number;
  videoWidth: number;
  videoHeight: number;
  frames: FrameDetections[];
}

/** Each member may be null, which selects the native default. */
export interface FrameExtractOpts {
  samplesPerSecond: number | null;
  maxFrames: number | null;
  inputSize: number | null;
  scoreThreshold: number | null;
  motionProbes: number | null;
}

export interface ValidationProgress {
  current: number;
  total: number;
}

/**
 * Samples and analyses the video at `path`, reporting each analysed frame on `onProgress`. Rejects
 * with the native error text unchanged.
 */
export async function validateVideoFrames(
  path: string,
  opts: FrameExtractOpts,
  onProgress: (progress: ValidationProgress) => void = () => {},
): Promise<FrameValidationResult> {
  const channel = new Channel<ValidationProgress>(onProgress);
  try {
    return await invoke('validate_video_frames', { path, opts, onProgress: channel });
  } finally {
    channel.close();
  }
}

/** A cut of `inputPath` into `outputPath`, in milliseconds from the start of the video. */
export interface TrimVideoRequest {
  inputPath: string;
  outputPath: string;
  startMs: number;
  endMs: number;
  /** The inner stretch to leave out; -1 and -1 when nothing is left out. */
  cutStartMs: number;
  cutEndMs: number;
}

/**
 * Keeps `startMs`..`endMs` of the video by stream copy, leaving out `cutStartMs`..`cutEndMs` when
 * that stretch is given. Stream copy starts each piece at the key frame at or before its start.
 * Resolves to `outputPath`; rejects with the native error text unchanged.
 */
export async function trimVideo(request: TrimVideoRequest): Promise<string> {
  return invoke('trim_video', { ...request });
}

/**
 * Re-encodes the video at `inputPath` into an H.264 MP4 without audio that the web view can play.
 * Resolves to `outputPath`; rejects with the native error text unchanged.
 */
export async function transcodeVideoForCompatibility(inputPath: string, outputPath: string): Promise<string> {
  return invoke('transcode_video_for_compatibility', { inputPath, outputPath });
}

/** Numbered JPEG pictures in `framesDir` to encode at `fps` pictures a second into `outputPath`. */
export interface EncodeOverlayVideoRequest {
  framesDir: string;
  fps: number;
  outputPath: string;
  /** A video whose sound the result takes, when it has any. */
  audioPath?: string;
}

/** The name of picture `index` in the folder of `encodeOverlayVideo`, counted from 0. */
export const overlayPictureName = (index: number): string => `frame-${String(index).padStart(6, '0')}.jpg`;

/**
 * Encodes the pictures into an H.264 MP4; the native side removes `framesDir` afterwards, also
 * after a failure. Resolves to `outputPath`; rejects with the native error text unchanged.
 */
export async function encodeOverlayVideo(request: EncodeOverlayVideoRequest): Promise<string> {
  return invoke('encode_overlay_video', { ...request });
}
