// Records a video with the body points drawn into every frame: a hidden copy of the video plays
// once from the start while each presented picture is drawn onto a canvas with its pose row, and
// the canvas is recorded.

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

// The resources of one recording, all released by `dispose` whatever way the recording ends.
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

  async record(options: RenderOverlayOptions, type: RecordingType): Promise<Blob> {
    const { video, canvas } = this;
    document.body.append(video);
    if (video.readyState < HAVE_CURRENT_DATA) await this.until('loadeddata', VIDEO_LOAD_FAILED);
    canvas.width = evenFloor(video.videoWidth);
    canvas.height = evenFloor(video.videoHeight);
    const context = canvas.getContext('2d');
    if (!context) throw new Error(VIDEO_PLAYBACK_FAILED);
    const draw = frameDrawer(context, video, options);
    const fps = options.overlay ? overlayFps(options.overlay) : DEFAULT_OVERLAY_FPS;
    const rows = options.overlay?.points.length ?? 0;

    const seeked = this.until('seeked', VIDEO_LOAD_FAILED);
    video.currentTime = 0;
    await seeked;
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
