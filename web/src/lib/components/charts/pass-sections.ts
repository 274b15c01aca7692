// The passes of the horse past the camera as the chart sections see them: each pass's first frame
// on the axis of the concatenated passes.

import type { Pass } from '$lib/gait/types';

export interface PassSection {
  passIndex: number;
  pass: Pass | null;
  videoFrameOffset: number;
  /** First and last frame of the pass on the concatenated axis; null for the single section. */
  frames: { start: number; end: number } | null;
}

const SINGLE: PassSection = { passIndex: 0, pass: null, videoFrameOffset: 0, frames: null };

const frameOf = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export function passSections(passes: readonly Pass[] | null | undefined): PassSection[] {
  if (!passes || passes.length <= 1) return [SINGLE];
  let offset = 0;
  return passes.map((pass, passIndex) => {
    const length = frameOf(pass.endFrame) - frameOf(pass.startFrame);
    const section = {
      passIndex,
      pass,
      videoFrameOffset: offset,
      frames: { start: offset, end: offset + length },
    };
    offset += length + 1;
    return section;
  });
}
