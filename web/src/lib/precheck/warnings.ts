// The rules that turn the report's measures into warnings. They run in a fixed order; some end the
// list, because what follows them would only describe the same fault again.

import type { ContrastInterval } from './contrast';
import { oneDecimal, roundHalfUp } from './numbers';
import type { Pass } from './passes';
import type { PrecheckWarning, ValidationReport } from './types';

export type WarningInput = Omit<ValidationReport, 'warnings' | 'cameraShake'>;

const sizeChanges = (report: WarningInput) =>
  report.horseSize.range >= 0.15 && report.horseSize.ratio >= 1.35;

/** Minutes, ":" and two-digit seconds, the seconds truncated. */
export function clockText(seconds: number): string {
  const minutes = Math.floor(seconds / 60);
  const rest = Math.floor(seconds - minutes * 60);
  return `${minutes}:${String(rest).padStart(2, '0')}`;
}

function longestInterval(intervals: readonly ContrastInterval[]): ContrastInterval | undefined {
  let longest: ContrastInterval | undefined;
  for (const interval of intervals) {
    const length = interval.endSeconds - interval.startSeconds;
    if (!longest || length > longest.endSeconds - longest.startSeconds) longest = interval;
  }
  return longest;
}

const percent = (share: number) => roundHalfUp(share * 100);

/** Whether each of at least two moving passes that crossed a fair part of the frame meets `test`. */
const twoCrossings = (passes: readonly Pass[], test: (pass: Pass) => boolean) =>
  passes.filter((pass) => pass.direction !== 'static' && pass.travelFraction >= 0.15 && test(pass)).length >=
  2;

function passWarnings(report: WarningInput): PrecheckWarning[] {
  const found: PrecheckWarning[] = [];
  const error = (code: string, params?: PrecheckWarning['params']) =>
    found.push(params ? { severity: 'error', code, params } : { severity: 'error', code });

  const moving = report.passes.filter((pass) => pass.direction !== 'static');
  const complete = moving.filter((pass) => pass.enteredFromEdge && pass.exitedFromEdge);
  const bothWays =
    moving.some((pass) => pass.direction === 'leftToRight') &&
    moving.some((pass) => pass.direction === 'rightToLeft');

  const heights = moving
    .filter((pass) => pass.travelFraction >= 0.15 && pass.medianH !== undefined && pass.medianH > 0)
    .map((pass) => pass.medianH!);
  const heightsDiffer = heights.length >= 2 && Math.max(...heights) / Math.min(...heights) >= 1.65;
  const circling =
    (report.centroidMotion.xReversals >= 2 || moving.length >= 3) &&
    report.cxRange >= 0.2 &&
    sizeChanges(report) &&
    report.horseSize.reversals >= 2;
  if (bothWays && (heightsDiffer || circling)) {
    error('lungingUnsupported');
    return found;
  }

  const towardCamera = twoCrossings(
    report.passes,
    (pass) => (pass.sizeChange >= 0.12 && pass.sizeRatio >= 1.3) || pass.yDrift >= 0.15,
  );
  if ((!bothWays && sizeChanges(report)) || (report.cxRange >= 0.15 && towardCamera)) {
    error('depthMovementUnsupported');
    return found;
  }

  if (complete.length > 2) {
    error('tooManyPasses', { count: complete.length });
    return found;
  }

  if (report.startedInside) error('trimStartsInside');
  if (report.endedInside) error('trimEndsInside');
  if (report.startedInside || report.endedInside) return found;

  const enteredInside = moving.some((pass) => !pass.enteredFromEdge);
  const exitedInside = moving.some((pass) => !pass.exitedFromEdge);
  if (enteredInside) error('passDidntEnterFromEdge');
  if (exitedInside) error('passDidntExitFromEdge');
  if (enteredInside || exitedInside) return found;

  if (moving.some((pass) => pass.stillS >= 2)) {
    error('horseStoppedDuringPass');
    return found;
  }

  if (complete.length === 0) error('noDirectionalPass');
  else if (complete.length === 1) error('singlePass');
  else if (complete.every((pass) => pass.direction === complete[0]!.direction)) error('passesSameDirection');
  else {
    found.push({ severity: 'info', code: 'bothDirectionsDetected' });
    const drift = Math.max(...complete.map((pass) => pass.yDrift));
    if (drift > 0.12) error('cameraNotLevel', { percent: percent(drift) });
    const speeds = complete.map((pass) => pass.speed).filter((speed) => speed > 0);
    if (speeds.length >= 2) {
      const ratio = Math.max(...speeds) / Math.min(...speeds);
      if (ratio >= 2) error('passesDifferentGait');
      else if (ratio > 1.5) {
        found.push({
          severity: 'warning',
          code: 'passesSpeedMismatch',
          params: { ratio: oneDecimal(ratio) },
        });
      }
    }
    if (complete.some((pass) => pass.speedCv > 0.4))
      found.push({ severity: 'warning', code: 'inconsistentSpeed' });
  }
  return found;
}

/** The warnings of the measures, in the order the rules add them (camera warnings come later). */
export function buildValidationWarnings(report: WarningInput): PrecheckWarning[] {
  const warnings: PrecheckWarning[] = [];
  const { backgroundContrast: contrast } = report;
  for (const issue of contrast.issues) {
    const interval = longestInterval(
      issue.severity === 'error' ? contrast.intervals : contrast.sideIntervals,
    );
    warnings.push({
      severity: issue.severity,
      code: issue.code,
      params: {
        start: interval ? clockText(interval.startSeconds) : '',
        end: interval ? clockText(interval.endSeconds) : '',
      },
    });
  }

  const frames = report.framesSampled || 1;
  const { one, multiple } = report.horseFrameCounts;
  const visible = (one + multiple) / frames;

  const multipleHorses = report.maxConsecutiveMultiHorseFrames >= 3;
  if (multipleHorses) warnings.push({ severity: 'error', code: 'multipleHorses' });

  if (report.maxConsecutiveMountingFrames >= 5 && report.mountingFramesTotal / frames >= 0.35) {
    warnings.push({ severity: 'error', code: 'mountingHorseUnsupported' });
    return warnings;
  }

  if (visible < 0.5) {
    warnings.push({ severity: 'warning', code: 'horseRarelyVisible', params: { percent: percent(visible) } });
  }
  if (report.maxConsecutivePersonOverlapFrames >= 3) {
    warnings.push({ severity: 'warning', code: 'personOverlappingHorse' });
  }

  const { tooFar, good, tooClose } = report.distance;
  const judged = tooFar + good + tooClose || 1;
  if (tooFar / judged >= 0.5) {
    warnings.push({ severity: 'error', code: 'oftenTooFar', params: { percent: percent(tooFar / judged) } });
  }
  if (tooClose / judged >= 0.5) {
    warnings.push({
      severity: 'error',
      code: 'oftenTooClose',
      params: { percent: percent(tooClose / judged) },
    });
  }

  const seen = one + multiple;
  if (seen > 0) {
    const top = report.clipped.top / seen;
    const bottom = report.clipped.bottom / seen;
    const greater = Math.max(top, bottom);
    if (greater > 0.25) {
      const code = top >= bottom ? 'horseClippedTop' : 'horseClippedBottom';
      warnings.push({ severity: 'warning', code, params: { percent: percent(greater) } });
    }
  }

  const following =
    !multipleHorses &&
    report.framesSampled >= 10 &&
    visible >= 0.8 &&
    report.cxRange < 0.3 &&
    !sizeChanges(report);
  if (following) warnings.push({ severity: 'error', code: 'cameraFollowingOrStationary' });

  if (!multipleHorses && !following) warnings.push(...passWarnings(report));
  return warnings;
}

const edgeCodes = new Set(['passDidntEnterFromEdge', 'passDidntExitFromEdge']);

/**
 * The warnings as the editor shows and keeps them: passes that neither begin nor end at an edge
 * while the horse drifts up or down the frame are a horse walking toward or away from the camera.
 */
export function adjustDisplayedWarnings(
  report: Pick<ValidationReport, 'warnings' | 'passes'>,
): PrecheckWarning[] {
  const { warnings } = report;
  const applies =
    !warnings.some((w) => w.code === 'depthMovementUnsupported') &&
    warnings.some((w) => edgeCodes.has(w.code)) &&
    twoCrossings(report.passes, (pass) => pass.yDrift >= 0.15);
  if (!applies) return [...warnings];
  const first = warnings.findIndex((w) => edgeCodes.has(w.code));
  // Nothing before the first edge code is one, so it keeps its index in the filtered list.
  const shown = warnings.filter((w) => !edgeCodes.has(w.code));
  shown.splice(first, 0, { severity: 'error', code: 'depthMovementUnsupported' });
  return shown;
}
