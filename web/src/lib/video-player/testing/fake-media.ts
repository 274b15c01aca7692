// Media for tests: jsdom plays no video and records no canvas. Video elements get a state that the
// test sets and events that the test fires; the media recorder, canvas capture and 2-D context
// record what was asked of them.

import { vi } from 'vitest';
import { RecordingContext, type Dot } from '$lib/pose/testing/recordingContext';
import { forgetRecordingProbe } from '../recording-support';

export interface MediaState {
  currentTime: number;
  duration: number;
  paused: boolean;
  readyState: number;
  videoWidth: number;
  videoHeight: number;
  // The next play() is refused, as autoplay rules refuse it.
  refusePlay: boolean;
  frameCallback: ((now: number, frame: { mediaTime: number }) => void) | null;
}

const defaults = (): MediaState => ({
  currentTime: 0,
  duration: Number.NaN,
  paused: true,
  readyState: 0,
  videoWidth: 640,
  videoHeight: 360,
  refusePlay: false,
  frameCallback: null,
});

type Restore = () => void;

function replace(owner: object, name: string, descriptor: PropertyDescriptor): Restore {
  const original = Object.getOwnPropertyDescriptor(owner, name);
  Object.defineProperty(owner, name, { configurable: true, ...descriptor });
  return () => {
    if (original) Object.defineProperty(owner, name, original);
    else delete (owner as Record<string, unknown>)[name];
  };
}

// Installs the fake on every video element; `frameReports` adds presented-frame callbacks.
export function installFakeVideo({ frameReports = true } = {}) {
  const states = new WeakMap<HTMLMediaElement, MediaState>();
  const stateOf = (element: HTMLMediaElement): MediaState => {
    let state = states.get(element);
    if (!state) states.set(element, (state = defaults()));
    return state;
  };
  const media = HTMLMediaElement.prototype;
  const video = HTMLVideoElement.prototype;
  const field = (owner: object, name: keyof MediaState, writable = false) =>
    replace(owner, name, {
      get(this: HTMLMediaElement) {
        return stateOf(this)[name];
      },
      ...(writable && {
        set(this: HTMLMediaElement, value: never) {
          stateOf(this)[name] = value;
        },
      }),
    });
  const play = vi.fn(function (this: HTMLMediaElement) {
    const state = stateOf(this);
    if (state.refusePlay) {
      state.refusePlay = false;
      return Promise.reject(new DOMException('refused', 'NotAllowedError'));
    }
    if (state.paused) {
      state.paused = false;
      this.dispatchEvent(new Event('play'));
    }
    return Promise.resolve();
  });
  const pause = vi.fn(function (this: HTMLMediaElement) {
    const state = stateOf(this);
    if (state.paused) return;
    state.paused = true;
    this.dispatchEvent(new Event('pause'));
  });
  let handles = 0;
  const restores: Restore[] = [
    field(media, 'currentTime', true),
    field(media, 'duration'),
    field(media, 'paused'),
    field(media, 'readyState'),
    field(video, 'videoWidth'),
    field(video, 'videoHeight'),
    replace(media, 'play', { value: play, writable: true }),
    replace(media, 'pause', { value: pause, writable: true }),
    replace(media, 'load', { value: vi.fn(), writable: true }),
  ];
  if (frameReports) {
    restores.push(
      replace(video, 'requestVideoFrameCallback', {
        writable: true,
        value(this: HTMLVideoElement, callback: MediaState['frameCallback']) {
          stateOf(this).frameCallback = callback;
          return ++handles;
        },
      }),
      replace(video, 'cancelVideoFrameCallback', {
        writable: true,
        value(this: HTMLVideoElement) {
          stateOf(this).frameCallback = null;
        },
      }),
    );
  }

  return {
    play,
    pause,
    state: stateOf,
    // Sets the element's state and fires its events, in order.
    update(element: HTMLMediaElement, changes: Partial<MediaState>, ...events: string[]) {
      Object.assign(stateOf(element), changes);
      for (const type of events) element.dispatchEvent(new Event(type));
    },
    // The web view presents the picture at `mediaTime`.
    present(element: HTMLMediaElement, mediaTime: number) {
      const callback = stateOf(element).frameCallback;
      stateOf(element).frameCallback = null;
      callback?.(performance.now(), { mediaTime });
    },
    restore() {
      for (const restore of restores.reverse()) restore();
    },
  };
}

export class FakeMediaRecorder extends EventTarget {
  static accepted = new Set<string>(['video/mp4;codecs=avc1', 'video/mp4']);
  static instances: FakeMediaRecorder[] = [];
  // What the recorder delivers when it stops.
  static chunks: Blob[] = [new Blob(['recorded frames'])];

  static isTypeSupported(type: string): boolean {
    return FakeMediaRecorder.accepted.has(type);
  }

  state: RecordingState = 'inactive';
  timeslice: number | undefined;
  ondataavailable: ((event: BlobEvent) => void) | null = null;

  constructor(
    readonly stream: MediaStream,
    readonly options: MediaRecorderOptions,
  ) {
    super();
    FakeMediaRecorder.instances.push(this);
  }

  start(timeslice?: number): void {
    this.state = 'recording';
    this.timeslice = timeslice;
  }

  stop(): void {
    if (this.state === 'inactive') return;
    this.state = 'inactive';
    queueMicrotask(() => {
      for (const data of [...FakeMediaRecorder.chunks, new Blob([])]) {
        this.ondataavailable?.(Object.assign(new Event('dataavailable'), { data }) as BlobEvent);
      }
      this.dispatchEvent(new Event('stop'));
    });
  }
}

export interface RecordedFrame {
  fill: string;
  // The alpha the picture was drawn with, and where.
  pictureAlpha: number | null;
  picture: number[];
  dots: Dot[];
}

// A 2-D context that keeps each painted frame: the background fill, the picture and the points.
export class FrameContext extends RecordingContext {
  canvas!: HTMLCanvasElement;
  frames: RecordedFrame[] = [];

  // Each frame starts with its background; the points drawn after it belong to it.
  fillRect(): void {
    this.dots = [];
    this.frames.push({ fill: this.fillStyle, pictureAlpha: null, picture: [], dots: this.dots });
  }

  drawImage(_image: unknown, ...box: number[]): void {
    const frame = this.frames.at(-1);
    if (!frame) return;
    frame.pictureAlpha = this.globalAlpha;
    frame.picture = box;
  }
}

// Canvas capture, the media recorder and the 2-D context of each canvas, all recording. `context`
// is the context of the canvas drawn on last (the recording's, after a probe's).
export function installFakeRecording({ capture = true } = {}) {
  FakeMediaRecorder.instances = [];
  FakeMediaRecorder.accepted = new Set(['video/mp4;codecs=avc1', 'video/mp4']);
  FakeMediaRecorder.chunks = [new Blob(['recorded frames'])];
  forgetRecordingProbe();
  vi.stubGlobal('MediaRecorder', FakeMediaRecorder);
  const contexts = new Map<HTMLCanvasElement, FrameContext>();
  let context = new FrameContext();
  const tracks: { stop: ReturnType<typeof vi.fn> }[] = [];
  const captureRates: number[] = [];
  vi.spyOn(HTMLCanvasElement.prototype, 'getContext').mockImplementation(function (this: HTMLCanvasElement) {
    let own = contexts.get(this);
    if (!own) {
      own = new FrameContext();
      own.canvas = this;
      contexts.set(this, own);
    }
    context = own;
    return own as never;
  });
  const restoreCapture = capture
    ? replace(HTMLCanvasElement.prototype, 'captureStream', {
        writable: true,
        value(rate: number) {
          captureRates.push(rate);
          const track = { stop: vi.fn() };
          tracks.push(track);
          return { getTracks: () => [track] };
        },
      })
    : () => {};
  return {
    get context() {
      return context;
    },
    tracks,
    captureRates,
    restore: restoreCapture,
  };
}

// jsdom's Blob cannot be read directly; the web view's can. Gives it `arrayBuffer` and `text`
// through jsdom's FileReader.
export function installBlobReading(): Restore {
  const read = (blob: Blob, as: 'readAsArrayBuffer' | 'readAsText') =>
    new Promise<unknown>((resolve, reject) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result);
      reader.onerror = () => reject(reader.error ?? new Error('unreadable'));
      reader[as](blob);
    });
  const restores = [
    replace(Blob.prototype, 'arrayBuffer', {
      writable: true,
      value(this: Blob) {
        return read(this, 'readAsArrayBuffer');
      },
    }),
    replace(Blob.prototype, 'text', {
      writable: true,
      value(this: Blob) {
        return read(this, 'readAsText');
      },
    }),
  ];
  return () => restores.forEach((restore) => restore());
}
