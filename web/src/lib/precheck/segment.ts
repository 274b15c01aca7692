// The part of a video to keep. People record more than the two passes the analysis needs; from the
// pre-check of the whole video we propose one pass and the following pass in the opposite
// direction, with a margin, leaving out a long stretch between them where the horse was away.

import { roundHalfUp } from './numbers';
import type { Pass } from './passes';
import type { PrecheckWarning, Segment, ValidationReport } from './types';

export const segmentLimits = {
  shortestKeptMs: 5000,
  longestKeptMs: 45000,
  marginMs: 700,
  leastTravel: 0.35,
  cutGapMs: 2500,
  shortestCutMs: 1000,
  wholeVideoToleranceMs: 300,
} as const;

const { shortestKeptMs, longestKeptMs, marginMs, leastTravel, cutGapMs, shortestCutMs } = segmentLimits;

const hasCut = (segment: Segment): segment is Required<Segment> =>
  segment.cutStartMs !== undefined && segment.cutEndMs !== undefined;

export function keptDurationMs(segment: Segment): number {
  const cut = hasCut(segment) ? segment.cutEndMs - segment.cutStartMs : 0;
  return segment.endMs - segment.startMs - cut;
}

/** Whether the segment is simply the whole video: no cut, and within 300 ms of both ends. */
export function coversWholeVideo(segment: Segment, durationMs: number): boolean {
  const tolerance = segmentLimits.wholeVideoToleranceMs;
  return !hasCut(segment) && segment.startMs <= tolerance && segment.endMs >= durationMs - tolerance;
}

const qualifies = (pass: Pass) => pass.direction !== 'static' && pass.travelFraction >= leastTravel;

function passScore(pass: Pass): number {
  return (
    (pass.enteredFromEdge ? 0 : 1) +
    (pass.exitedFromEdge ? 0 : 1) +
    (1 - pass.travelFraction) +
    pass.speedCv +
    2 * pass.yDrift +
    2 * pass.sizeChange
  );
}

/** A pair where the horse stopped, or changed gait between the passes, is a last resort. */
function isStopped(a: Pass, b: Pass): boolean {
  if (a.stillS >= 2 || b.stillS >= 2) return true;
  if (a.speed > 0 && b.speed > 0) return Math.max(a.speed, b.speed) / Math.min(a.speed, b.speed) >= 2;
  return false;
}

/** The segment of passes A and B between the bounds, grown to the shortest kept length where it can. */
function pairSegment(a: Pass, b: Pass, low: number, high: number): Segment {
  let start = Math.max(low, a.startMs - marginMs);
  let end = Math.min(high, b.endMs + marginMs);
  let cut: [number, number] | null = null;
  if (b.startMs - a.endMs >= cutGapMs) {
    cut = [a.endMs + marginMs, b.startMs - marginMs];
    if (cut[1] - cut[0] < shortestCutMs) cut = null;
  }
  const kept = () => end - start - (cut ? cut[1] - cut[0] : 0);

  if (kept() < shortestKeptMs) {
    const need = shortestKeptMs - kept();
    const back = Math.min(start - low, Math.ceil(need / 2));
    start -= back;
    end += Math.max(0, Math.min(need - back, high - end));
    const missing = shortestKeptMs - kept();
    if (missing > 0) start -= Math.max(0, Math.min(missing, start - low));
  }
  if (kept() < shortestKeptMs && cut) {
    const shrink = Math.ceil((shortestKeptMs - kept()) / 2);
    cut = [cut[0] + shrink, cut[1] - shrink];
    if (cut[1] - cut[0] < shortestCutMs) cut = null;
  }
  return cut
    ? { startMs: start, endMs: end, cutStartMs: cut[0], cutEndMs: cut[1] }
    : { startMs: start, endMs: end };
}

/** The best pair of consecutive passes in opposite directions, or null when there is none. */
export function suggestSegment(report: Pick<ValidationReport, 'passes' | 'durationMs'>): Segment | null {
  const passes = [...report.passes].sort((p, q) => p.startMs - q.startMs);
  let best: { segment: Segment; score: number; stopped: boolean } | null = null;

  for (const [ai, a] of passes.entries()) {
    if (!qualifies(a)) continue;
    let bi = ai + 1;
    while (bi < passes.length && passes[bi]!.direction === 'static') bi++;
    const b = passes[bi];
    if (!b || !qualifies(b) || b.direction === a.direction) continue;

    // The segment never reaches into another pass.
    const low = ai === 0 ? 0 : passes[ai - 1]!.endMs + 1;
    const high = bi === passes.length - 1 ? report.durationMs : passes[bi + 1]!.startMs - 1;
    const segment = pairSegment(a, b, low, high);
    const kept = keptDurationMs(segment);
    if (kept < shortestKeptMs || kept > longestKeptMs) continue;

    const score = passScore(a) + passScore(b);
    const stopped = isStopped(a, b);
    if (!best || (best.stopped && !stopped) || (best.stopped === stopped && score < best.score)) {
      best = { segment, score, stopped };
    }
  }

  if (!best) return null;
  const { segment } = best;
  const rounded: Segment = { startMs: roundHalfUp(segment.startMs), endMs: roundHalfUp(segment.endMs) };
  if (hasCut(segment)) {
    rounded.cutStartMs = roundHalfUp(segment.cutStartMs);
    rounded.cutEndMs = roundHalfUp(segment.cutEndMs);
  }
  return rounded;
}

/**
 * The time in the untrimmed video of a time in the clip that `trim` produced. A time at the trim's
 * cut point lies after the cut as a start and before it as an end.
 */
export function clipTimeInVideo(clipMs: number, trim: Segment, as: 'start' | 'end'): number {
  const ms = trim.startMs + clipMs;
  if (!hasCut(trim)) return ms;
  const past = as === 'start' ? ms >= trim.cutStartMs : ms > trim.cutStartMs;
  return past ? ms + (trim.cutEndMs - trim.cutStartMs) : ms;
}

/**
 * A new segment, in the untrimmed video's times, when the check of the clip that `trim` produced
 * still finds too many passes; null otherwise.
 */
export function suggestRecut(clipReport: ValidationReport, trim: Segment): Segment | null {
  if (!clipReport.warnings.some((w) => w.code === 'tooManyPasses')) return null;
  const inClip = suggestSegment(clipReport);
  if (!inClip || coversWholeVideo(inClip, clipReport.durationMs)) return null;

  const toVideo = (clipMs: number, as: 'start' | 'end') => clipTimeInVideo(clipMs, trim, as);
  const recut: Segment = { startMs: toVideo(inClip.startMs, 'start'), endMs: toVideo(inClip.endMs, 'end') };
  let cut: [number, number] | null = hasCut(inClip)
    ? [toVideo(inClip.cutStartMs, 'end'), toVideo(inClip.cutEndMs, 'start')]
    : null;
  if (hasCut(trim) && recut.startMs < trim.cutStartMs && trim.cutEndMs < recut.endMs) {
    const keepsTrimCut = cut !== null && cut[0] <= trim.cutStartMs && trim.cutEndMs <= cut[1];
    if (!keepsTrimCut) cut = [trim.cutStartMs, trim.cutEndMs];
  }
  if (cut) {
    recut.cutStartMs = cut[0];
    recut.cutEndMs = cut[1];
  }
  const kept = keptDurationMs(recut);
  return kept >= shortestKeptMs && kept <= longestKeptMs ? recut : null;
}

// Codes about the passes themselves: with no segment to propose, they all say the same thing.
const passStructureCodes = new Set([
  'bothDirectionsDetected',
  'trimStartsInside',
  'trimEndsInside',
  'tooManyPasses',
  'passDidntEnterFromEdge',
  'passDidntExitFromEdge',
  'noDirectionalPass',
  'singlePass',
  'passesSameDirection',
  'horseStoppedDuringPass',
  'passesDifferentGait',
]);

/** What to show when no segment can be proposed. */
export function blockingIssues(report: Pick<ValidationReport, 'warnings'>): PrecheckWarning[] {
  const issues = report.warnings.filter((w) => !passStructureCodes.has(w.code));
  if (!issues.some((w) => w.severity === 'error'))
    issues.unshift({ severity: 'error', code: 'noCompletePasses' });
  return issues;
}
