// Passes of the horse in front of the camera, and the frame axes built from them.

import { isFiniteNumber, listOf } from './math';
import type { Pass } from './types';

export interface PassBounds {
  start: number;
  end: number;
}

/** A pass's closed frame interval: a missing start counts as 0, a missing end as 2^53 − 1. */
export function passBounds(pass: Pass | null | undefined): PassBounds {
  return {
    start: isFiniteNumber(pass?.startFrame) ? pass.startFrame : 0,
    end: isFiniteNumber(pass?.endFrame) ? pass.endFrame : Number.MAX_SAFE_INTEGER,
  };
}

/**
 * Maps a whole-video frame onto the axis on which all passes lie end to end in list order, through
 * the first pass that contains it; a frame outside every pass maps to null. Without passes the
 * mapping is the identity.
 */
export function passFrameMapper(
  passes: readonly Pass[] | null | undefined,
): (frame: number) => number | null {
  const list = listOf(passes);
  if (list.length === 0) return (frame) => frame;
  const spans: { start: number; end: number; offset: number }[] = [];
  let offset = 0;
  for (const pass of list) {
    const { start, end } = passBounds(pass);
    spans.push({ start, end, offset });
    offset += end - start + 1;
  }
  return (frame) => {
    for (const span of spans) {
      if (frame >= span.start && frame <= span.end) return frame - span.start + span.offset;
    }
    return null;
  };
}

/**
 * The entries of a pass's chart series keyed by whole-video frame (`frame` + the pass's start),
 * keeping only entries with a numeric frame inside the pass.
 */
export function entriesByVideoFrame<T extends { frame?: unknown }>(
  entries: unknown,
  bounds: PassBounds,
): Map<number, T> {
  const byFrame = new Map<number, T>();
  for (const entry of listOf(entries) as readonly (T | null | undefined)[]) {
    if (!entry || !isFiniteNumber(entry.frame)) continue;
    const frame = entry.frame + bounds.start;
    if (frame >= bounds.start && frame <= bounds.end) byFrame.set(frame, entry);
  }
  return byFrame;
}
