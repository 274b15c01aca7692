// How the stored findings of a kept video are shown.

import type { KeptWarning } from '$lib/services/kept-videos';

export type FindingMark = 'error' | 'warning' | 'ok';

export const findingMark = (severity: string): FindingMark =>
  severity === 'error' ? 'error' : severity === 'warning' ? 'warning' : 'ok';

/**
 * Whether the heads-up box is shown instead of "Video looks good". An error counts as much as a
 * warning: a video with red lines must never be called good.
 */
export const isWarned = (warnings: readonly KeptWarning[]): boolean =>
  warnings.some((warning) => findingMark(warning.severity) !== 'ok');
