// The kept range of manual trimming, in seconds, and the limits each handle keeps: the trimmed range
// is at least 1 s long, and an inner cut stays 0.5 s inside it and is at least 0.5 s long.

import type { Segment } from '$lib/precheck/types';

export interface TrimRange {
  start: number;
  end: number;
  cutEnabled: boolean;
  cutStart: number;
  cutEnd: number;
}

export type Handle = 'start' | 'end' | 'cutStart' | 'cutEnd';

const clamp = (value: number, low: number, high: number) => Math.min(Math.max(value, low), high);

/** The range with one handle moved as far toward `value` as its limits allow. */
export function moveHandle(range: TrimRange, handle: Handle, value: number, duration: number): TrimRange {
  const { start, end, cutEnabled, cutStart, cutEnd } = range;
  switch (handle) {
    case 'start':
      return { ...range, start: clamp(value, 0, Math.min(end - 1, cutEnabled ? cutStart - 0.5 : Infinity)) };
    case 'end':
      return {
        ...range,
        end: clamp(value, Math.max(start + 1, cutEnabled ? cutEnd + 0.5 : -Infinity), duration),
      };
    case 'cutStart':
      return { ...range, cutStart: clamp(value, start + 0.5, cutEnd - 0.5) };
    case 'cutEnd':
      return { ...range, cutEnd: clamp(value, cutStart + 0.5, end - 0.5) };
  }
}

/** The cut over the middle third of the trimmed range. */
export function middleCut(range: TrimRange): TrimRange {
  const third = (range.end - range.start) / 3;
  return { ...range, cutEnabled: true, cutStart: range.start + third, cutEnd: range.start + 2 * third };
}

/** Seconds kept: the range less the cut. */
export function keptSeconds(range: TrimRange): number {
  return range.end - range.start - (range.cutEnabled ? range.cutEnd - range.cutStart : 0);
}

export function rangeToSegment(range: TrimRange): Segment {
  const segment: Segment = { startMs: range.start * 1000, endMs: range.end * 1000 };
  if (range.cutEnabled) {
    segment.cutStartMs = range.cutStart * 1000;
    segment.cutEndMs = range.cutEnd * 1000;
  }
  return segment;
}

/** The range of a proposed segment, with its end held to the video's duration. */
export function segmentToRange(segment: Segment, duration: number): TrimRange {
  const hasCut = segment.cutStartMs !== undefined && segment.cutEndMs !== undefined;
  return {
    start: segment.startMs / 1000,
    end: Math.min(segment.endMs / 1000, duration),
    cutEnabled: hasCut,
    cutStart: hasCut ? segment.cutStartMs! / 1000 : 0,
    cutEnd: hasCut ? segment.cutEndMs! / 1000 : 0,
  };
}

/** Where playback goes next: back to the start past the end, over the cut when inside it. */
export function playbackPosition(range: TrimRange, time: number): number | null {
  if (time >= range.end || time < range.start) return range.start;
  if (range.cutEnabled && time >= range.cutStart && time < range.cutEnd) return range.cutEnd;
  return null;
}
