// Draws the body points into every frame of a video on a canvas. Where the web view can record a
// canvas, a hidden copy of the video plays once from the start while each presented picture is
// drawn with its pose row and recorded; otherwise the hidden copy is stepped through frame by
// frame and each drawn frame is handed out as a JPEG picture, for the native side to encode.

import {
  DEFAULT_OVERLAY_FPS,
  drawPoseFrame,
  MIN_POINT_RADIUS,
  overlayFps,
  preparePoseOverlay,
  rowAt,
  rowNear,
  type DrawPoseOptions,
  type PoseOverlay,
  type TrailMode,
} from '$lib/pose';
import { pickRecordingType, recordingFile, type RecordingType } from './recording-support';
import { releaseMedia } from './release-media';

export interface RenderOverlayOptions {
  src: string;
  overlay: PoseOverlay | null;
  points: boolean;
  trail: TrailMode;
  // How strongly the picture shows over black, 0 to 1.
  videoOpacity: number;
  // The share of the video recorded so far, 0 to 1.
  onProgress?: (fraction: number) => void;
  signal?: AbortSignal;
  // The type to record in; without it, the first type the recorder takes.
  type?: RecordingType;
}

export interface RenderedVideo {
  blob: Blob;
  extension: 'mp4' | 'webm';
  // The file's type, without codecs.
  mime: string;
}

export const RECORDING_BITS_PER_SECOND = 8_000_000;
export const RECORDER_TIMESLICE_MS = 1000;
// The canvas is captured at least this often, so a slow overlay never makes a choppy file.
export const MIN_CAPTURE_FPS = 30;

export const VIDEO_LOAD_FAILED = 'video load failed';
export const VIDEO_PLAYBACK_FAILED = 'video playback failed';
export const RECORDING_EMPTY = 'the recording holds no data';
export const NO_RECORDING_TYPE = 'no supported recording type';
export const RECORDING_CANCELLED = 'cancelled';
export const PICTURE_ENCODE_FAILED = 'a drawn frame could not be encoded';

export const PICTURE_TYPE = 'image/jpeg';
export const PICTURE_QUALITY = 0.9;
// Seeks land this far before the end at the latest, where a picture is still shown.
const LAST_SEEK_MARGIN_S = 0.001;

// HTMLMediaElement.HAVE_CURRENT_DATA: the picture at the current position can be drawn.
const HAVE_CURRENT_DATA = 2;

const cancelled = (): DOMException => new DOMException(RECORDING_CANCELLED, 'AbortError');
const evenFloor = (pixels: number): number => Math.floor(pixels / 2) * 2;

function hiddenVideo(src: string): HTMLVideoElement {
  const video = document.createElement('video');
  video.muted = true;
  video.playsInline = true;
  video.preload = 'auto';
  // Pictures from another origin (the local-file server among them) would taint the canvas, and a
  // tainted canvas cannot be recorded; the server answers CORS for the application's origin.
  video.crossOrigin = 'anonymous';
  video.setAttribute('aria-hidden', 'true');
  Object.assign(video.style, {
    position: 'fixed',
    left: '0',
    top: '0',
    width: '2px',
    height: '2px',
    opacity: '0',
    pointerEvents: 'none',
  });
  video.src = src;
  return video;
}

// Paints one recorded frame: black, the picture at the chosen visibility, then the pose row.
function frameDrawer(
  context: CanvasRenderingContext2D,
  video: HTMLVideoElement,
  options: RenderOverlayOptions,
): (row: number) => void {
  const { width, height } = context.canvas;
  const alpha = Number.isFinite(options.videoOpacity) ? Math.min(1, Math.max(0, options.videoOpacity)) : 1;
  const overlay = options.overlay;
  const prepared =
    overlay && (options.points || options.trail !== 'none') ? preparePoseOverlay(overlay) : null;
  const sx = overlay ? video.videoWidth / overlay.width : 1;
  const pose: DrawPoseOptions = {
    ox: 0,
    oy: 0,
    sx,
    sy: overlay ? video.videoHeight / overlay.height : 1,
    radius: Math.max((overlay?.radius ?? 0) * sx, MIN_POINT_RADIUS),
    trail: options.trail,
    points: options.points,
  };
  return (row) => {
    context.globalAlpha = 1;
    context.fillStyle = '#000000';
    context.fillRect(0, 0, width, height);
    context.globalAlpha = alpha;
    context.drawImage(video, 0, 0, width, height);
    context.globalAlpha = 1;
    if (overlay && prepared) drawPoseFrame(context, prepared, overlay, row, pose);
  };
}

/**
 * The times the stepped frames are shown at: one frame per 1/fps of the video (at least one), each
 * at the middle of its span, so that a seek never lands on the frame before it by rounding.
 */
export function frameTimes(duration: number, fps: number): number[] {
  const count = Math.max(1, Math.round(duration * fps));
  const last = Math.max(0, duration - LAST_SEEK_MARGIN_S);
  return Array.from({ length: count }, (_, index) => Math.min((index + 0.5) / fps, last));
}

// Takes one drawn frame; its promise settles once the picture is kept.
export type PictureWriter = (index: number, picture: Blob) => Promise<void>;

// The resources of one drawing run, all released by `dispose` whatever way the run ends.
class RecordingRun {
  readonly video: HTMLVideoElement;
  private readonly canvas = document.createElement('canvas');
  private stream: MediaStream | null = null;
  private recorder: MediaRecorder | null = null;
  private frame: { kind: 'video' | 'animation'; handle: number } | null = null;
  private readonly waits = new Set<() => void>();

  constructor(
    src: string,
    private readonly signal: AbortSignal | undefined,
  ) {
    this.video = hiddenVideo(src);
  }

  // Resolves at `event` of `target`; an error of the video fails with `failure`, and the signal
  // with the cancellation.
  private until(event: string, failure: string, target: EventTarget = this.video): Promise<void> {
    return new Promise((resolve, reject) => {
      const stop = () => {
        this.waits.delete(stop);
        target.removeEventListener(event, onEvent);
        this.video.removeEventListener('error', onError);
        this.signal?.removeEventListener('abort', onAbort);
      };
      const onEvent = () => (stop(), resolve());
      const onError = () => (stop(), reject(new Error(failure)));
      const onAbort = () => (stop(), reject(cancelled()));
      this.waits.add(stop);
      target.addEventListener(event, onEvent);
      this.video.addEventListener('error', onError);
      this.signal?.addEventListener('abort', onAbort);
    });
  }

  // Loads the video and sizes the canvas to it; answers the drawing of one frame.
  private async prepare(options: RenderOverlayOptions) {
    const { video, canvas } = this;
    document.body.append(video);
    if (video.readyState < HAVE_CURRENT_DATA) await this.until('loadeddata', VIDEO_LOAD_FAILED);
    canvas.width = evenFloor(video.videoWidth);
    canvas.height = evenFloor(video.videoHeight);
    const context = canvas.getContext('2d');
    if (!context) throw new Error(VIDEO_PLAYBACK_FAILED);
    return {
      draw: frameDrawer(context, video, options),
      fps: options.overlay ? overlayFps(options.overlay) : DEFAULT_OVERLAY_FPS,
      rows: options.overlay?.points.length ?? 0,
    };
  }

  private async seek(seconds: number): Promise<void> {
    const seeked = this.until('seeked', VIDEO_LOAD_FAILED);
    this.video.currentTime = seconds;
    await seeked;
  }

  private picture(): Promise<Blob> {
    return new Promise((resolve, reject) =>
      this.canvas.toBlob(
        (blob) => (blob ? resolve(blob) : reject(new Error(PICTURE_ENCODE_FAILED))),
        PICTURE_TYPE,
        PICTURE_QUALITY,
      ),
    );
  }

  // Shows each frame time in turn, draws it and hands its picture to `write`; the next frame is
  // drawn while the last one is written. Answers the frame rate.
  async step(options: RenderOverlayOptions, write: PictureWriter): Promise<number> {
    const { draw, fps, rows } = await this.prepare(options);
    const duration = this.video.duration;
    if (!Number.isFinite(duration) || duration <= 0) throw new Error(VIDEO_LOAD_FAILED);
    const times = frameTimes(duration, fps);
    let writing: Promise<void> = Promise.resolve();
    for (const [index, seconds] of times.entries()) {
      await this.seek(seconds);
      draw(rowAt(seconds, fps, rows));
      const picture = await this.picture();
      await writing;
      if (this.signal?.aborted) throw cancelled();
      writing = write(index, picture);
      // A failed write is answered by the await of the next frame or of the end.
      writing.catch(() => {});
      options.onProgress?.((index + 1) / times.length);
    }
    await writing;
    return fps;
  }

  async record(options: RenderOverlayOptions, type: RecordingType): Promise<Blob> {
    const { video, canvas } = this;
    const { draw, fps, rows } = await this.prepare(options);

    await this.seek(0);
    draw(0);

    const chunks: Blob[] = [];
    this.stream = canvas.captureStream(Math.max(fps, MIN_CAPTURE_FPS));
    const recorder = new MediaRecorder(this.stream, {
      mimeType: type,
      videoBitsPerSecond: RECORDING_BITS_PER_SECOND,
    });
    this.recorder = recorder;
    recorder.ondataavailable = (event) => {
      if (event.data.size > 0) chunks.push(event.data);
    };
    recorder.start(RECORDER_TIMESLICE_MS);

    const progress = (seconds: number) => {
      const duration = video.duration;
      const fraction = Number.isFinite(duration) && duration > 0 ? seconds / duration : 0;
      options.onProgress?.(Math.min(1, Math.max(0, fraction)));
    };
    const ended = this.until('ended', VIDEO_PLAYBACK_FAILED);
    this.followFrames(
      (mediaTime) => (draw(rowNear(mediaTime, fps, rows)), progress(mediaTime)),
      () => (draw(rowAt(video.currentTime, fps, rows)), progress(video.currentTime)),
    );
    const playing = video.play().catch(() => {
      throw new Error(VIDEO_PLAYBACK_FAILED);
    });
    await Promise.all([playing, ended]);
    // A picture presented after the end would report less than the whole.
    this.stopFollowingFrames();

    options.onProgress?.(1);
    const stopped = this.until('stop', VIDEO_PLAYBACK_FAILED, recorder);
    recorder.stop();
    await stopped;
    const blob = new Blob(chunks, { type: recordingFile(type).mime });
    // A recorder can take a type and still deliver nothing (its encoder missing underneath);
    // an empty file is no video.
    if (blob.size === 0) throw new Error(RECORDING_EMPTY);
    return blob;
  }

  // Draws every picture the video presents where the web view reports them, else once per
  // display frame.
  private followFrames(onPresented: (mediaTime: number) => void, onAnimationFrame: () => void): void {
    const { video } = this;
    if (typeof video.requestVideoFrameCallback === 'function') {
      const next = (_now: number, frame: VideoFrameCallbackMetadata) => {
        onPresented(frame.mediaTime);
        this.frame = { kind: 'video', handle: video.requestVideoFrameCallback(next) };
      };
      this.frame = { kind: 'video', handle: video.requestVideoFrameCallback(next) };
      return;
    }
    const next = () => {
      onAnimationFrame();
      this.frame = { kind: 'animation', handle: requestAnimationFrame(next) };
    };
    this.frame = { kind: 'animation', handle: requestAnimationFrame(next) };
  }

  private stopFollowingFrames(): void {
    if (this.frame?.kind === 'video') this.video.cancelVideoFrameCallback(this.frame.handle);
    if (this.frame?.kind === 'animation') cancelAnimationFrame(this.frame.handle);
    this.frame = null;
  }

  dispose(): void {
    for (const stop of [...this.waits]) stop();
    this.stopFollowingFrames();
    if (this.recorder && this.recorder.state !== 'inactive') this.recorder.stop();
    for (const track of this.stream?.getTracks() ?? []) track.stop();
    releaseMedia(this.video);
    this.video.remove();
  }
}

// Answers the recorded file; fails with "video load failed", "video playback failed", an empty
// recording, or an AbortError ("cancelled") when the signal fires.
export async function renderOverlayVideo(options: RenderOverlayOptions): Promise<RenderedVideo> {
  if (options.signal?.aborted) throw cancelled();
  const type = options.type ?? pickRecordingType();
  if (!type) throw new Error(NO_RECORDING_TYPE);
  const run = new RecordingRun(options.src, options.signal);
  try {
    const blob = await run.record(options, type);
    return { blob, ...recordingFile(type) };
  } finally {
    run.dispose();
  }
}

/**
 * Draws every frame of the video with the same choices as a recording and hands each to `write`
 * as a JPEG picture, numbered from 0; answers the frame rate the pictures were taken at. Fails like
 * `renderOverlayVideo`, with "a drawn frame could not be encoded", or with the failure of `write`.
 */
export async function drawOverlayFrames(
  options: RenderOverlayOptions,
  write: PictureWriter,
): Promise<number> {
  if (options.signal?.aborted) throw cancelled();
  const run = new RecordingRun(options.src, options.signal);
  try {
    return await run.step(options, write);
  } finally {
    run.dispose();
  }
}
