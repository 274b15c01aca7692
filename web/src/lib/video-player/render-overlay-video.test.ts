import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { PoseOverlay } from '$lib/pose';
import { poseDocument } from '$lib/pose/testing/documents';
import {
  drawOverlayFrames,
  frameTimes,
  NO_RECORDING_TYPE,
  PICTURE_ENCODE_FAILED,
  RECORDING_EMPTY,
  renderOverlayVideo,
  VIDEO_LOAD_FAILED,
  VIDEO_PLAYBACK_FAILED,
  type RenderOverlayOptions,
} from './render-overlay-video';
import {
  FakeMediaRecorder,
  installBlobReading,
  installFakeRecording,
  installFakeVideo,
} from './testing/fake-media';

// 90 rows in which the head stands at x = 10 + row; each row is its own stretch of footage, so
// that smoothing leaves the points where they are and the row drawn can be read off the canvas.
const rows = Array.from({ length: 90 }, (_, row) => [10 + row, 20]);
const overlay: PoseOverlay = poseDocument({
  bodyparts: ['head'],
  points: rows,
  sourceRanges: rows.map((_, row): [number, number, number] => [row, row, row]),
});
// The recorded video is 640 x 361 (the canvas takes an even 640 x 360), twice
// the overlay's size: the head of row r is drawn at x = 2 * (10 + r).
const rowOfDot = (x: number) => x / 2 - 10;

let video: ReturnType<typeof installFakeVideo>;
let recording: ReturnType<typeof installFakeRecording>;
let restoreBlobs: () => void;

beforeEach(() => {
  video = installFakeVideo();
  recording = installFakeRecording();
  restoreBlobs = installBlobReading();
});

afterEach(() => {
  video.restore();
  recording.restore();
  restoreBlobs();
  vi.unstubAllGlobals();
  document.body.innerHTML = '';
});

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

function recordingVideo(): HTMLVideoElement {
  const element = document.querySelector('video');
  if (!element) throw new Error('no recording video in the document');
  return element;
}

// The player's usual choices with `changes`, reporting progress into `progress`.
const choices = (progress: number[], changes: Partial<RenderOverlayOptions>): RenderOverlayOptions => ({
  src: 'blob:app://localhost/clip',
  overlay,
  points: true,
  trail: 'none',
  videoOpacity: 1,
  onProgress: (fraction) => progress.push(fraction),
  ...changes,
});

// Starts a recording and brings it to the point where the recorder runs.
async function startRecording(
  options: Partial<RenderOverlayOptions> = {},
  prepare: (element: HTMLVideoElement) => void = () => {},
) {
  const progress: number[] = [];
  const result = renderOverlayVideo(choices(progress, options));
  result.catch(() => {});
  await settle();
  const element = recordingVideo();
  prepare(element);
  video.update(element, { readyState: 2, videoWidth: 640, videoHeight: 361, duration: 2 }, 'loadeddata');
  await settle();
  video.update(element, {}, 'seeked');
  await settle();
  return { result, progress, element };
}

async function finish(element: HTMLVideoElement) {
  video.update(element, { paused: true }, 'ended');
  await settle();
}

describe('renderOverlayVideo', () => {
  it('records each presented picture with the points of its row, then answers the file', async () => {
    const { result, progress, element } = await startRecording({ videoOpacity: 0 });
    video.present(element, 0.5);
    video.present(element, 1.01);
    await finish(element);

    const file = await result;
    expect(file.extension).toBe('mp4');
    expect(file.mime).toBe('video/mp4');
    expect(await file.blob.text()).toBe('recorded frames');
    expect(file.blob.type).toBe('video/mp4');
    const [recorder] = FakeMediaRecorder.instances;
    expect(recorder?.options).toEqual({ mimeType: 'video/mp4;codecs=avc1', videoBitsPerSecond: 8_000_000 });
    expect(recorder?.timeslice).toBe(1000);
    expect(recording.captureRates).toEqual([30]);
    expect(recording.context.canvas.width).toBe(640);
    expect(recording.context.canvas.height).toBe(360);

    // Row 0 after the seek, then the row of each presented picture (1.01 s is nearest row 30).
    const frames = recording.context.frames;
    expect(frames.map((frame) => frame.dots.map((dot) => rowOfDot(dot.x)))).toEqual([[0], [15], [30]]);
    // Visibility 0: the points on black.
    for (const frame of frames) {
      expect(frame.fill).toBe('#000000');
      expect(frame.pictureAlpha).toBe(0);
      expect(frame.picture).toEqual([0, 0, 640, 360]);
      expect(frame.dots.every((dot) => dot.alpha === 1)).toBe(true);
    }
    expect(progress).toEqual([0.25, 0.505, 1]);
  });

  it('follows no pictures after the end, so the progress ends at the whole', async () => {
    let followingAtEnd: unknown = 'not reported';
    const { result, element } = await startRecording({
      onProgress: (fraction) => {
        if (fraction === 1) followingAtEnd = video.state(element).frameCallback;
      },
    });
    video.present(element, 1.5);
    await finish(element);
    await result;
    expect(followingAtEnd).toBeNull();
  });

  it.each([
    { case: 'visibility above 1', options: { videoOpacity: 1.4 }, alpha: 1, dots: 1 },
    { case: 'visibility below 0', options: { videoOpacity: -0.2 }, alpha: 0, dots: 1 },
    { case: 'half visibility', options: { videoOpacity: 0.5 }, alpha: 0.5, dots: 1 },
    { case: 'points off', options: { points: false, videoOpacity: 0.3 }, alpha: 0.3, dots: 0 },
    { case: 'no overlay', options: { overlay: null, videoOpacity: 0.3 }, alpha: 0.3, dots: 0 },
  ])('draws the picture and points as asked: $case', async ({ options, alpha, dots }) => {
    const { result, element } = await startRecording(options);
    video.present(element, 0.2);
    await finish(element);
    await result;
    const frame = recording.context.frames.at(-1);
    expect(frame?.pictureAlpha).toBe(alpha);
    expect(frame?.dots).toHaveLength(dots);
  });

  it.each([
    { fps: 25, radius: 1, capture: 30, drawnRadius: 2.5 },
    { fps: 60, radius: 4, capture: 60, drawnRadius: 8 },
  ])('captures at $capture fps for a $fps fps overlay', async ({ fps, radius, capture, drawnRadius }) => {
    const { result, element } = await startRecording({ overlay: { ...overlay, fps, radius } });
    await finish(element);
    await result;
    expect(recording.captureRates).toEqual([capture]);
    expect(recording.context.frames[0]?.dots[0]?.radius).toBe(drawnRadius);
  });

  it('follows animation frames where the web view reports no presented frames', async () => {
    video.restore();
    video = installFakeVideo({ frameReports: false });
    const frames: FrameRequestCallback[] = [];
    vi.stubGlobal('requestAnimationFrame', (callback: FrameRequestCallback) => frames.push(callback));
    const cancel = vi.fn();
    vi.stubGlobal('cancelAnimationFrame', cancel);

    const { result, element } = await startRecording();
    video.update(element, { currentTime: 0.999 });
    frames.shift()?.(16);
    await finish(element);
    await result;

    // floor(0.999 * 30 + 0.001) = 29, where rounding would have given 30.
    expect(recording.context.frames.map((frame) => rowOfDot(frame.dots[0]!.x))).toEqual([0, 29]);
    expect(cancel).toHaveBeenCalledTimes(1);
  });

  it('takes the first type the recorder takes, with its file extension', async () => {
    FakeMediaRecorder.accepted = new Set(['video/webm;codecs=vp8', 'video/webm']);
    const { result, element } = await startRecording();
    await finish(element);
    expect(await result).toMatchObject({ extension: 'webm', mime: 'video/webm' });
    expect(FakeMediaRecorder.instances[0]?.options.mimeType).toBe('video/webm;codecs=vp8');
  });

  it('plays a hidden, muted copy of the video that may be drawn onto the canvas', async () => {
    const { result, element } = await startRecording();
    expect(element.crossOrigin).toBe('anonymous');
    expect(element.muted).toBe(true);
    expect(element.playsInline).toBe(true);
    expect(element.loop).toBe(false);
    expect(element.getAttribute('src')).toBe('blob:app://localhost/clip');
    expect(element.style.cssText).toBe(
      'position: fixed; left: 0px; top: 0px; width: 2px; height: 2px; opacity: 0; pointer-events: none;',
    );
    await finish(element);
    await result;
  });

  describe('failures', () => {
    it('fails on a video that does not load', async () => {
      const result = renderOverlayVideo({
        src: 'blob:gone',
        overlay,
        points: true,
        trail: 'none',
        videoOpacity: 1,
      });
      await settle();
      recordingVideo().dispatchEvent(new Event('error'));
      await expect(result).rejects.toThrow(VIDEO_LOAD_FAILED);
      expect(document.querySelector('video')).toBeNull();
    });

    it.each([
      {
        case: 'a playback error',
        interrupt: (element: HTMLVideoElement) => element.dispatchEvent(new Event('error')),
        error: new Error(VIDEO_PLAYBACK_FAILED),
      },
      {
        case: 'a cancellation',
        interrupt: (_element: HTMLVideoElement, controller: AbortController) => controller.abort(),
        error: new DOMException('cancelled', 'AbortError'),
      },
    ])('ends on $case and releases everything', async ({ interrupt, error }) => {
      const controller = new AbortController();
      const { result, element } = await startRecording({ signal: controller.signal });
      video.present(element, 0.1);
      interrupt(element, controller);

      await expect(result).rejects.toEqual(error);
      expect(document.querySelector('video')).toBeNull();
      expect(element.getAttribute('src')).toBeNull();
      expect(video.state(element).frameCallback).toBeNull();
      expect(FakeMediaRecorder.instances[0]?.state).toBe('inactive');
      expect(recording.tracks[0]?.stop).toHaveBeenCalled();
    });

    it('fails when the video refuses to play', async () => {
      const { result } = await startRecording({}, (element) => (video.state(element).refusePlay = true));
      await expect(result).rejects.toThrow(VIDEO_PLAYBACK_FAILED);
      expect(document.querySelector('video')).toBeNull();
    });

    it('answers a cancellation at once when the signal has already fired', async () => {
      const controller = new AbortController();
      controller.abort();
      await expect(
        renderOverlayVideo({
          src: 'blob:x',
          overlay,
          points: true,
          trail: 'none',
          videoOpacity: 1,
          signal: controller.signal,
        }),
      ).rejects.toMatchObject({ name: 'AbortError', message: 'cancelled' });
      expect(document.querySelector('video')).toBeNull();
    });

    it('fails when the recorder delivered nothing', async () => {
      FakeMediaRecorder.chunks = [];
      const { result, element } = await startRecording();
      await finish(element);
      await expect(result).rejects.toThrow(RECORDING_EMPTY);
    });

    it('fails when the recorder takes none of the types', async () => {
      FakeMediaRecorder.accepted = new Set();
      await expect(
        renderOverlayVideo({ src: 'blob:x', overlay, points: true, trail: 'none', videoOpacity: 1 }),
      ).rejects.toThrow(NO_RECORDING_TYPE);
    });
  });
});

describe('frameTimes', () => {
  it.each([
    { case: 'a whole number of frames', duration: 4, fps: 30, count: 120, first: 1 / 60, last: 119.5 / 30 },
    {
      case: 'a last frame cut short, kept inside the video',
      duration: 0.1,
      fps: 25,
      count: 3,
      first: 0.02,
      last: 0.099,
    },
    {
      case: 'a video shorter than half a frame',
      duration: 0.01,
      fps: 30,
      count: 1,
      first: 0.009,
      last: 0.009,
    },
  ])('answers the middle of each frame: $case', ({ duration, fps, count, first, last }) => {
    const times = frameTimes(duration, fps);
    expect(times).toHaveLength(count);
    expect(times[0]).toBeCloseTo(first, 9);
    expect(times.at(-1)).toBeCloseTo(last, 9);
    expect(times.every((time, index) => index === 0 || time > times[index - 1]!)).toBe(true);
  });
});

describe('drawOverlayFrames', () => {
  let restoreToBlob: () => void;
  // What the canvas encodes; null makes the encoding fail.
  let encoded: Blob | null;
  const toBlob = vi.fn((callback: BlobCallback) => callback(encoded));

  beforeEach(() => {
    encoded = new Blob(['jpeg']);
    const original = Object.getOwnPropertyDescriptor(HTMLCanvasElement.prototype, 'toBlob');
    Object.defineProperty(HTMLCanvasElement.prototype, 'toBlob', {
      configurable: true,
      writable: true,
      value: toBlob,
    });
    restoreToBlob = () => Object.defineProperty(HTMLCanvasElement.prototype, 'toBlob', original!);
  });
  afterEach(() => restoreToBlob());

  // Starts drawing a 0.1 s video and answers each seek with its picture until the run ends.
  async function step(
    options: Partial<RenderOverlayOptions> = {},
    write = vi.fn((_index: number, _picture: Blob) => Promise.resolve()),
  ) {
    const progress: number[] = [];
    const seeks: number[] = [];
    let settled = false;
    const result = drawOverlayFrames(choices(progress, options), write);
    const outcome = result.then(
      (fps) => ({ fps, error: null }),
      (error: unknown) => ({ fps: null, error }),
    );
    void outcome.then(() => (settled = true));
    await settle();
    const element = recordingVideo();
    video.update(element, { readyState: 2, videoWidth: 640, videoHeight: 361, duration: 0.1 }, 'loadeddata');
    for (let turn = 0; turn < 10 && !settled; turn++) {
      await settle();
      seeks.push(element.currentTime);
      video.update(element, {}, 'seeked');
    }
    return { ...(await outcome), progress, seeks, write, element };
  }

  it('shows each frame in turn, draws its row and writes its picture numbered from 0', async () => {
    const { fps, progress, seeks, write } = await step({ videoOpacity: 0.4 });
    expect(fps).toBe(30);
    // The middle of frames 0, 1 and 2 of 1/30 s each.
    expect(seeks.slice(0, 3).map((time) => Math.round(time * 600))).toEqual([10, 30, 50]);
    expect(recording.context.frames.map((frame) => frame.dots.map((dot) => rowOfDot(dot.x)))).toEqual([
      [0],
      [1],
      [2],
    ]);
    expect(recording.context.frames.every((frame) => frame.pictureAlpha === 0.4)).toBe(true);
    expect(toBlob).toHaveBeenCalledWith(expect.any(Function), 'image/jpeg', 0.9);
    expect(write.mock.calls.map(([index, picture]) => [index, picture])).toEqual([
      [0, encoded],
      [1, encoded],
      [2, encoded],
    ]);
    expect(progress).toEqual([1 / 3, 2 / 3, 1]);
    expect(document.querySelector('video')).toBeNull();
  });

  it.each([
    {
      case: 'a picture the canvas cannot encode',
      prepare: () => (encoded = null),
      error: PICTURE_ENCODE_FAILED,
    },
    { case: 'a failed write', prepare: () => {}, error: 'disk full', failWrite: true },
  ])('ends on $case and releases the video', async ({ prepare, error, failWrite }) => {
    prepare();
    const write = vi.fn(() => (failWrite ? Promise.reject(new Error('disk full')) : Promise.resolve()));
    const outcome = await step({}, write);
    expect((outcome.error as Error).message).toBe(error);
    expect(document.querySelector('video')).toBeNull();
  });

  it('stops at a cancellation between frames and writes nothing more', async () => {
    const controller = new AbortController();
    const write = vi.fn(() => Promise.resolve(controller.abort()));
    const outcome = await step({ signal: controller.signal }, write);
    expect(outcome.error).toEqual(new DOMException('cancelled', 'AbortError'));
    expect(write).toHaveBeenCalledTimes(1);
    expect(document.querySelector('video')).toBeNull();
  });
});
