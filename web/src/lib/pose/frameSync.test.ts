import { describe, expect, it } from 'vitest';
import {
  PoseFrameSync,
  PRESENTED_ROW_FRESH_MS,
  STALL_MS,
  STALL_MS_WITHOUT_FRAME_REPORTS,
  type FrameScheduler,
  type PresentedFrame,
} from './frameSync';
import type { LeadPlatform } from './lead';
import { countAllocations } from './testing/allocations';

const FRAME = 1000 / 60;

// A display that runs one animation frame when told to, at the time it is told.
class ManualScheduler implements FrameScheduler {
  time = 1000;
  private pending: ((time: number) => void) | null = null;
  private handle = 0;
  now = () => this.time;
  requestAnimationFrame = (callback: (time: number) => void) => {
    this.pending = callback;
    return ++this.handle;
  };
  cancelAnimationFrame = (handle: number) => {
    if (handle === this.handle) this.pending = null;
  };
  get looping() {
    return this.pending !== null;
  }
  frame(time: number) {
    this.time = time;
    const callback = this.pending;
    this.pending = null;
    callback?.(time);
  }
}

type FrameCallback = (now: number, frame: PresentedFrame) => void;

function fakeVideo({ reportsFrames = true } = {}) {
  const video = {
    currentTime: 0,
    paused: true,
    seeking: false,
    readyState: 4,
    playbackRate: 1,
    frameCallback: null as FrameCallback | null,
    // Delivers one presented-frame report, as the web view does once per new picture.
    present(now: number, mediaTime: number, expectedDisplayTime?: number) {
      const callback = video.frameCallback;
      video.frameCallback = null;
      callback?.(now, { mediaTime, expectedDisplayTime });
    },
  };
  const reporting = {
    requestVideoFrameCallback(callback: FrameCallback) {
      video.frameCallback = callback;
      return 1;
    },
    cancelVideoFrameCallback() {
      video.frameCallback = null;
    },
  };
  return reportsFrames ? Object.assign(video, reporting) : video;
}

function setUp({
  platform = 'other-webkit',
  reportsFrames = true,
  playing = false,
}: { platform?: LeadPlatform; reportsFrames?: boolean; playing?: boolean } = {}) {
  const video = fakeVideo({ reportsFrames });
  video.paused = !playing;
  const scheduler = new ManualScheduler();
  const drawn: number[] = [];
  const sync = new PoseFrameSync({
    video,
    scheduler,
    lead: { platform, webkitFamily: platform.endsWith('webkit'), overrideMs: null },
    fps: 30,
    rowCount: 300,
    draw: (row) => drawn.push(row),
  });
  sync.start();
  return { video, scheduler, drawn, sync };
}

describe('PoseFrameSync while paused', () => {
  it('follows every seek exactly, backwards too', () => {
    const { video, drawn, sync } = setUp();
    for (const frame of [1, 2, 3, 7, 2, 2]) {
      video.currentTime = frame / 30;
      sync.onSeeked();
    }
    expect(drawn).toEqual([1, 2, 3, 7, 2]);
  });

  it('draws the picture the web view reports while stepping', () => {
    const { video, drawn } = setUp();
    video.present(1000, 4 / 30);
    video.present(1016, 4 / 30);
    video.present(1032, 5 / 30 - 0.004);
    expect(drawn).toEqual([4, 5]);
  });
});

describe('PoseFrameSync while playing', () => {
  it('leads the clock, ignores a one-row step back and draws a loop restart at once', () => {
    const { video, scheduler, drawn } = setUp({ playing: true });
    // Time updates in step with the wall clock; the lead is one display frame plus 25 ms.
    const play = (k: number, currentTime: number) => {
      video.currentTime = currentTime;
      scheduler.frame(1000 + k * FRAME);
    };
    play(0, 1);
    play(1, 1 + 1 / 60);
    play(2, 1 + 2 / 60);
    expect(drawn).toEqual([31, 32]);
    // Reported 0.19 s behind: smoothed, the prediction falls one row back, which is not drawn.
    play(3, 1.05 - 0.19);
    expect(drawn).toEqual([31, 32]);
    play(4, 0);
    expect(drawn).toEqual([31, 32, 1]);
    expect(scheduler.looping).toBe(true);
  });

  it.each([
    [true, STALL_MS],
    [false, STALL_MS_WITHOUT_FRAME_REPORTS],
  ])(
    'with frame reports %s falls back to the element time after %s ms of buffering',
    (reportsFrames, stallMs) => {
      expect([STALL_MS, STALL_MS_WITHOUT_FRAME_REPORTS]).toEqual([300, 750]);
      const { video, scheduler, drawn } = setUp({ playing: true, reportsFrames });
      let t = 1000;
      for (let k = 0; k <= 30; k++) {
        t = 1000 + k * FRAME;
        video.currentTime = 1 + k / 60;
        scheduler.frame(t);
      }
      // The element stops at 1.5 s (row 45) while the clock runs on.
      const stoppedAt = t;
      for (t += FRAME; t < stoppedAt + stallMs - 1; t += FRAME) scheduler.frame(t);
      expect(drawn.at(-1)).toBeGreaterThan(47);
      scheduler.frame(stoppedAt + stallMs + 1);
      expect(drawn.at(-1)).toBe(45);
      // Playing on anchors the clock again from the element.
      video.currentTime = 1.6;
      scheduler.frame(stoppedAt + stallMs + 1 + FRAME);
      expect(drawn.at(-1)).toBe(49);
    },
  );

  it.each([
    // WebKit's expected display times are not taken as latency: one display frame and 25 ms lead.
    ['other-webkit', 28],
    // Elsewhere the 90 ms between the report and the display is the lead.
    ['other', 30],
  ] as const)('on %s platforms draws row %s', (platform, row) => {
    const { video, scheduler, drawn } = setUp({ platform, playing: true });
    video.currentTime = 1;
    video.present(1000, 1, 1090);
    scheduler.frame(1000);
    expect(drawn).toEqual([row]);
  });

  it.each([
    [100, 45],
    [PRESENTED_ROW_FRESH_MS + 100, 46],
  ])('on pause %s ms after the last presented frame draws row %s', (after, row) => {
    const { video, scheduler, drawn, sync } = setUp({ playing: true });
    video.present(1000, 1.5);
    video.currentTime = 1.55;
    video.paused = true;
    scheduler.time = 1000 + after;
    sync.onPause();
    expect(drawn).toEqual([row]);
    scheduler.frame(scheduler.time + FRAME);
    expect(scheduler.looping).toBe(false);
  });

  it('stops asking for frames when stopped', () => {
    const { video, scheduler, sync } = setUp({ playing: true });
    sync.stop();
    sync.onPlay();
    expect(scheduler.looping).toBe(false);
    expect(video.frameCallback).toBeNull();
  });

  it('allocates nothing per frame', () => {
    const { video, scheduler } = setUp({ playing: true, platform: 'other' });
    const allocations = countAllocations(() => {
      for (let k = 0; k < 120; k++) {
        video.currentTime = k / 60;
        video.present(1000 + k * FRAME, k / 60, 1010 + k * FRAME);
        scheduler.frame(1000 + k * FRAME);
      }
    });
    expect(allocations).toBe(0);
  });
});
