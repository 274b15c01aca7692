// The frame rate of the loaded video. The web view does not tell it, so it is read from the ".fps"
// note a recording leaves beside the video, or measured from the media times of presented frames.

import { readTextFile } from '$lib/native/fs';
import { median } from '$lib/precheck/numbers';

export const DEFAULT_FPS = 30;
export const STANDARD_RATES = [24, 25, 30, 48, 50, 60, 90, 120] as const;
/** Presented frames noted to measure the rate. */
export const MEASURED_FRAMES = 12;

/** The standard rate nearest to a measured one; a tie keeps the lower rate. */
export function nearestStandardRate(rate: number): number {
  let best: number = STANDARD_RATES[0];
  for (const candidate of STANDARD_RATES) {
    if (Math.abs(candidate - rate) < Math.abs(best - rate)) best = candidate;
  }
  return best;
}

/** The rate from the media times of consecutive presented frames, or the default without steps. */
export function rateFromFrameTimes(times: readonly number[]): number {
  const steps: number[] = [];
  times.forEach((time, i) => {
    if (i > 0) steps.push(time - times[i - 1]!);
  });
  const step = steps.length > 0 ? median(steps) : 0;
  return step > 0 ? nearestStandardRate(1 / step) : DEFAULT_FPS;
}

/** The rate noted beside a video ("clip.mp4" → "clip.fps"), or null when there is no usable note. */
export async function knownFrameRate(videoPath: string): Promise<number | null> {
  if (!/\.mp4$/i.test(videoPath)) return null;
  try {
    const text = (await readTextFile(videoPath.replace(/\.mp4$/i, '.fps'))).trim();
    const rate = Number(text);
    return /^\d+$/.test(text) && rate > 0 ? rate : null;
  } catch {
    return null;
  }
}

type FrameCallback = (now: number, meta: { mediaTime: number }) => void;
type FrameCallbackVideo = HTMLVideoElement & {
  requestVideoFrameCallback?: (callback: FrameCallback) => number;
  cancelVideoFrameCallback?: (handle: number) => void;
};

/**
 * Plays the video muted and measures its rate from the presented frames, then puts the playhead
 * and the mute state back. Answers the default when the element cannot report frames or may not
 * play; `signal` stops the measurement early (the default is then answered).
 */
export async function measureFrameRate(element: HTMLVideoElement, signal: AbortSignal): Promise<number> {
  const video = element as FrameCallbackVideo;
  if (typeof video.requestVideoFrameCallback !== 'function') return DEFAULT_FPS;
  const requestFrame = (callback: FrameCallback) => video.requestVideoFrameCallback?.(callback) ?? 0;
  const { currentTime, muted } = video;
  const times: number[] = [];
  let handle = 0;
  try {
    video.muted = true;
    const done = new Promise<void>((resolve) => {
      const onFrame = (_now: number, meta: { mediaTime: number }) => {
        times.push(meta.mediaTime);
        if (times.length >= MEASURED_FRAMES || signal.aborted) resolve();
        else handle = requestFrame(onFrame);
      };
      handle = requestFrame(onFrame);
      signal.addEventListener('abort', () => resolve(), { once: true });
    });
    await video.play();
    await done;
    return signal.aborted ? DEFAULT_FPS : rateFromFrameTimes(times);
  } catch {
    return DEFAULT_FPS;
  } finally {
    video.cancelVideoFrameCallback?.(handle);
    video.pause();
    video.currentTime = currentTime;
    video.muted = muted;
  }
}
