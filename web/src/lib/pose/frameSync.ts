import {
  createMediaClock,
  feedMediaClock,
  isAnchored,
  predictMediaTime,
  PRESENTED_FRAME_GAIN,
  TIME_UPDATE_GAIN,
  unanchor,
} from './clock';
import { leadMs, type LeadSettings } from './lead';
import { rowAt, rowNear } from './rows';

// What a presented-frame report carries that we use.
export interface PresentedFrame {
  mediaTime: number;
  expectedDisplayTime?: number;
}

// The part of a video element that the synchronisation reads.
export interface SyncVideo {
  readonly currentTime: number;
  readonly paused: boolean;
  readonly seeking: boolean;
  readonly readyState: number;
  readonly playbackRate: number;
  requestVideoFrameCallback?(callback: (now: number, frame: PresentedFrame) => void): number;
  cancelVideoFrameCallback?(handle: number): void;
}

// The page's clock and display-frame scheduling, injected so that tests can drive them.
export interface FrameScheduler {
  now(): number;
  requestAnimationFrame(callback: (time: number) => void): number;
  cancelAnimationFrame(handle: number): void;
}

export const INITIAL_FRAME_INTERVAL_MS = 1000 / 60;
export const FRAME_INTERVAL_GAIN = 0.1;
// Frame gaps outside this range are hiccups or background pauses, not the display's rate.
export const FRAME_INTERVAL_MIN_MS = 4;
export const FRAME_INTERVAL_MAX_MS = 50;
export const LATENCY_GAIN = 0.2;
export const LATENCY_MAX_MS = 100;
// Playback counts as stalled when the picture has not moved for this long. Without presented-frame
// reports only the element's coarse time updates show progress, so we wait longer.
export const STALL_MS = 300;
export const STALL_MS_WITHOUT_FRAME_REPORTS = 750;
// A presented row older than this no longer tells which picture a paused video shows.
export const PRESENTED_ROW_FRESH_MS = 500;
// HTMLMediaElement.HAVE_FUTURE_DATA: below it the video cannot play on.
const HAVE_FUTURE_DATA = 3;

export interface FrameSyncOptions {
  video: SyncVideo;
  scheduler: FrameScheduler;
  lead: LeadSettings;
  fps: number;
  rowCount: number;
  // Draws a row; called only when the row to show changes, or on redraw().
  draw: (row: number) => void;
}

// Decides which row of the pose document is on screen and asks for it to be drawn: from presented-
// frame reports where the web view gives them, and from a smoothed media clock on every display
// frame while the video plays.
export class PoseFrameSync {
  readonly reportsFrames: boolean;
  private readonly video: SyncVideo;
  private readonly scheduler: FrameScheduler;
  private readonly lead: LeadSettings;
  private readonly drawRow: (row: number) => void;
  private fps: number;
  private rowCount: number;

  private readonly clock = createMediaClock();
  private frameInterval = INITIAL_FRAME_INTERVAL_MS;
  private latency = -1;
  private drawn = -1;
  private presented = -1;
  private presentedAt = 0;
  private lastRead = NaN;
  private lastProgressAt = -1;
  private lastFed = NaN;
  private previousFrameAt = -1;
  private loopHandle = 0;
  private looping = false;
  private frameRequest = 0;
  private stopped = false;

  constructor(options: FrameSyncOptions) {
    this.video = options.video;
    this.scheduler = options.scheduler;
    this.lead = options.lead;
    this.drawRow = options.draw;
    this.fps = options.fps;
    this.rowCount = options.rowCount;
    this.reportsFrames = typeof options.video.requestVideoFrameCallback === 'function';
  }

  // The row last drawn; -1 before the first.
  get row(): number {
    return this.drawn;
  }

  start(): void {
    if (this.reportsFrames) this.frameRequest = this.video.requestVideoFrameCallback!(this.onPresentedFrame);
    if (!this.video.paused) this.onPlay();
  }

  stop(): void {
    this.stopped = true;
    if (this.looping) this.scheduler.cancelAnimationFrame(this.loopHandle);
    this.looping = false;
    if (this.reportsFrames) this.video.cancelVideoFrameCallback?.(this.frameRequest);
  }

  // A new document: rows of the old one mean nothing any more.
  setRows(fps: number, rowCount: number): void {
    if (fps === this.fps && rowCount === this.rowCount) return;
    this.fps = fps;
    this.rowCount = rowCount;
    this.drawn = -1;
    this.presented = -1;
  }

  // Draws the last known row again, for a new size, new settings or a new highlight.
  redraw(): void {
    this.draw(this.drawn < 0 || this.video.seeking ? this.rowAtCurrentTime() : this.drawn);
  }

  onPlay(): void {
    if (this.looping || this.stopped) return;
    this.previousFrameAt = -1;
    this.lastProgressAt = -1;
    this.looping = true;
    this.loopHandle = this.scheduler.requestAnimationFrame(this.onAnimationFrame);
  }

  onPause(): void {
    unanchor(this.clock);
    this.drawIfChanged(this.presentedRow(this.scheduler.now()));
  }

  onSeeked(): void {
    this.presented = -1;
    this.drawIfChanged(this.rowAtCurrentTime());
  }

  private draw(row: number): void {
    this.drawn = row;
    this.drawRow(row);
  }

  private drawIfChanged(row: number): void {
    if (row !== this.drawn) this.draw(row);
  }

  private rowAtCurrentTime(): number {
    return rowAt(this.video.currentTime, this.fps, this.rowCount);
  }

  // The row a paused video shows: the last presented one while it is recent, else the element's.
  private presentedRow(now: number): number {
    return this.presented >= 0 && now - this.presentedAt < PRESENTED_ROW_FRESH_MS
      ? this.presented
      : this.rowAtCurrentTime();
  }

  private readonly onPresentedFrame = (now: number, frame: PresentedFrame): void => {
    const video = this.video;
    const row = rowNear(frame.mediaTime, this.fps, this.rowCount);
    this.presented = row;
    this.presentedAt = this.scheduler.now();
    this.lastProgressAt = now;
    // Stepping while paused: the reported picture is the one on screen.
    if (video.paused && !video.seeking) this.drawIfChanged(row);
    // In WebKit the platform lead stands for the presentation latency, so its expected display
    // times are not measured.
    if (!this.lead.webkitFamily && frame.expectedDisplayTime !== undefined) {
      const delay = frame.expectedDisplayTime - now;
      if (delay >= 0 && delay < LATENCY_MAX_MS) {
        this.latency = this.latency < 0 ? delay : this.latency + LATENCY_GAIN * (delay - this.latency);
      }
    }
    if (!video.paused && !video.seeking) {
      feedMediaClock(
        this.clock,
        frame.mediaTime,
        frame.expectedDisplayTime ?? now,
        PRESENTED_FRAME_GAIN,
        video.playbackRate,
      );
    }
    this.frameRequest = video.requestVideoFrameCallback!(this.onPresentedFrame);
  };

  private readonly onAnimationFrame = (time: number): void => {
    if (this.step(time)) this.loopHandle = this.scheduler.requestAnimationFrame(this.onAnimationFrame);
    else this.looping = false;
  };

  // One display frame of the loop; answers whether the loop goes on.
  private step(time: number): boolean {
    const video = this.video;
    if (this.previousFrameAt >= 0) {
      const gap = time - this.previousFrameAt;
      if (gap > FRAME_INTERVAL_MIN_MS && gap < FRAME_INTERVAL_MAX_MS) {
        this.frameInterval += FRAME_INTERVAL_GAIN * (gap - this.frameInterval);
      }
    }
    this.previousFrameAt = time;

    const current = video.currentTime;
    if (current !== this.lastRead) {
      this.lastRead = current;
      this.lastProgressAt = time;
    }
    const stallMs = this.reportsFrames ? STALL_MS : STALL_MS_WITHOUT_FRAME_REPORTS;
    const stalled = this.lastProgressAt >= 0 && time - this.lastProgressAt > stallMs;
    const stepping = video.paused && !video.seeking;

    if (video.paused || video.seeking || video.readyState < HAVE_FUTURE_DATA || stalled) {
      // The clock cannot predict a picture that does not move: fall back to the element's time.
      if (isAnchored(this.clock) || stalled) {
        unanchor(this.clock);
        this.drawIfChanged(stepping ? this.presentedRow(time) : rowAt(current, this.fps, this.rowCount));
      }
      return !stepping;
    }

    // After a pause or a stall the clock is unanchored; the next time read anchors it even when it
    // has not changed since it was last fed.
    if (current !== this.lastFed || !isAnchored(this.clock)) {
      feedMediaClock(this.clock, current, time, TIME_UPDATE_GAIN, video.playbackRate);
      this.lastFed = current;
    }
    const lead = leadMs(this.lead, this.latency, this.frameInterval);
    const target = rowAt(
      predictMediaTime(this.clock, time + lead, video.playbackRate),
      this.fps,
      this.rowCount,
    );
    // A one-row step back is jitter between clock and element and would make the points twitch;
    // larger jumps (a seek, a loop restart) are real and drawn at once.
    if (target !== this.drawn && this.drawn - target !== 1) this.draw(target);
    return true;
  }
}
