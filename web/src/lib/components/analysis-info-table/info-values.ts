// The figures of the information table, computed from the analysis as the table shows them.

import type { LinkButtonVariant } from '$lib/components/link-button';

/** The gait confidence in whole percent (at most 100), or null when none is given. */
export function confidencePercent(fraction: unknown): number | null {
  if (typeof fraction !== 'number' || !(fraction > 0)) return null;
  return Math.min(Math.round(fraction * 100), 100);
}

/** The colour of the frame rate, from the value before rounding: 54.6 fps is not yet 55. */
export function fpsVariant(fps: number): LinkButtonVariant {
  if (fps >= 55) return 'green';
  if (fps >= 25) return 'amber';
  return 'red';
}

export const NOTE_PREVIEW_LENGTH = 100;

/** The note as the table shows it, and whether it was shortened. */
export function notePreview(note: string): { text: string; shortened: boolean } {
  if (note.length <= NOTE_PREVIEW_LENGTH) return { text: note, shortened: false };
  return { text: `${note.slice(0, NOTE_PREVIEW_LENGTH)}…`, shortened: true };
}

export type CameraLabelKey =
  'analysisComponents.infoTable.cameraTracking' | 'analysisComponents.infoTable.cameraMixed';

/** The camera label, or null when the camera stood still or nothing is known. */
export function cameraLabelKey(type: unknown): CameraLabelKey | null {
  if (typeof type !== 'string' || type === '' || type === 'stationary') return null;
  return type === 'moving' || type === 'tracking'
    ? 'analysisComponents.infoTable.cameraTracking'
    : 'analysisComponents.infoTable.cameraMixed';
}

/** The note to send: the trimmed text, or null when nothing is left. */
export const noteToSave = (typed: string): string | null => typed.trim() || null;
