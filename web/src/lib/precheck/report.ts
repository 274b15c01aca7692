// The validation report: per-frame counts and flags over the native answer, the passes, background
// contrast and camera motion, and the warnings derived from them. A pure function of the answer, so
// that the page, the unit tests and the accuracy check all run the same code.

import type { Detection, FrameValidationResult } from '../native/video';
import { cameraMotionSettings, measureDrifts, summarizeCameraShake, type ProbeInput } from './camera-motion';
import type { assessAppearance, summarizeContrast } from './contrast';
import { longestRun } from './numbers';
import { detectPasses, summarizeCentroidMotion, summarizeHorseSize } from './passes';
import type { Box, PrecheckWarning, ReportOptions, ValidationReport } from './types';
import { buildValidationWarnings } from './warnings';

/** The contrast module, which the caller loads on demand. */
export interface ContrastModule {
  assessAppearance: typeof assessAppearance;
  summarizeContrast: typeof summarizeContrast;
}

const { fastProbeSpeed, driftLimit, shakeLimit, driftTimeMarginMs } = cameraMotionSettings;

const defaultMinPassFrames = 3;
const defaultMinPassTravel = 0.2;

/** Box values that were not finite on the native side stay not-a-number. */
const toBox = (d: Detection): Box => ({ cx: d.cx ?? NaN, cy: d.cy ?? NaN, w: d.w ?? NaN, h: d.h ?? NaN });

/** Intersection over union of two boxes; 0 when they do not overlap. */
export function boxIoU(a: Box, b: Box): number {
  const overlapW = Math.min(a.cx + a.w / 2, b.cx + b.w / 2) - Math.max(a.cx - a.w / 2, b.cx - b.w / 2);
  const overlapH = Math.min(a.cy + a.h / 2, b.cy + b.h / 2) - Math.max(a.cy - a.h / 2, b.cy - b.h / 2);
  if (!(overlapW > 0 && overlapH > 0)) return 0;
  const intersection = overlapW * overlapH;
  const union = a.w * a.h + b.w * b.h - intersection;
  return union > 0 ? intersection / union : 0;
}

const range = (values: readonly (number | null)[]): number => {
  const present = values.filter((v): v is number => v !== null && Number.isFinite(v));
  if (present.length === 0) return 0;
  const spread = Math.max(...present) - Math.min(...present);
  return spread > 0 ? spread : 0;
};

/** The camera's shake and drift, and the warning they give, when enough probes were usable. */
function cameraMotion(answer: FrameValidationResult): {
  shake: ValidationReport['cameraShake'];
  warning?: PrecheckWarning;
} {
  const probes: (ProbeInput & { timeMs: number })[] = answer.frames
    .filter((frame) => frame.motion !== null)
    .map((frame) => ({
      probe: frame.motion!,
      boxes: [...frame.horses, ...frame.persons].map(toBox),
      timeMs: frame.timeMs,
    }));
  const summary = summarizeCameraShake(probes);
  if (!summary) return { shake: undefined };
  const inner = probes.filter(
    (p) => p.timeMs >= driftTimeMarginMs && p.timeMs <= answer.durationMs - driftTimeMarginMs,
  );
  const { drifts, speeds } = measureDrifts(inner);
  const sorted = [...drifts].sort((a, b) => b - a);
  // The second largest: one probe alone may be fooled by a moving background.
  const drift = sorted.length >= 2 ? sorted[1]! : 0;
  const fastProbes = speeds.filter((speed) => speed > fastProbeSpeed).length;
  const shake = { ...summary, drift, fastProbes };
  if (drift > driftLimit || fastProbes >= 2)
    return { shake, warning: { severity: 'error', code: 'cameraMoved' } };
  if (summary.median >= shakeLimit) return { shake, warning: { severity: 'warning', code: 'cameraShaky' } };
  return { shake };
}

/** Builds the report of one validation answer. */
export function buildValidationReport(
  answer: FrameValidationResult,
  options: ReportOptions,
  contrast: ContrastModule,
): ValidationReport {
  const { frames, durationMs, videoWidth, videoHeight } = answer;
  const n = frames.length;
  const sampleDtMs = n ? durationMs / n : durationMs;
  const aspect = videoHeight === 0 ? 16 / 9 : videoWidth / videoHeight;

  const assessments = frames.map((frame) => ({
    ...contrast.assessAppearance(
      frame.appearance,
      frame.horses.length === 1 ? toBox(frame.horses[0]!) : null,
      aspect,
    ),
    seconds: frame.timeMs / 1000,
  }));

  const report: ValidationReport = {
    framesSampled: 0,
    durationMs,
    inferenceMsTotal: 0,
    horseFrameCounts: { none: 0, one: 0, multiple: 0 },
    maxSimultaneousHorses: 0,
    distance: { tooFar: 0, good: 0, tooClose: 0, unknown: 0 },
    clipped: { top: 0, bottom: 0 },
    horseSize: { min: 0, max: 0, range: 0, ratio: 0, reversals: 0 },
    centroidMotion: { xReversals: 0 },
    passes: [],
    startedInside: false,
    endedInside: false,
    maxConsecutiveMultiHorseFrames: 0,
    maxConsecutivePersonOverlapFrames: 0,
    maxConsecutiveMountingFrames: 0,
    mountingFramesTotal: 0,
    framesWithPerson: 0,
    cxRange: 0,
    cyRange: 0,
    sampleDtMs: 0,
    warnings: [],
    backgroundContrast: contrast.summarizeContrast(assessments, sampleDtMs / 1000),
  };

  const xs: (number | null)[] = [];
  const ys: (number | null)[] = [];
  const hs: (number | null)[] = [];
  const ws: (number | null)[] = [];
  const multiHorse: boolean[] = [];
  const personOverlap: boolean[] = [];
  const mounting: boolean[] = [];

  for (const frame of frames) {
    report.inferenceMsTotal += frame.inferenceMs;
    report.framesSampled += 1;
    const horses = frame.horses.length;
    const counts = report.horseFrameCounts;
    if (horses === 0) counts.none++;
    else if (horses === 1) counts.one++;
    else counts.multiple++;
    report.maxSimultaneousHorses = Math.max(report.maxSimultaneousHorses, horses);

    const best = horses ? toBox(frame.horses[0]!) : null;
    if (best) {
      const size = Math.max(best.w, best.h);
      if (size < 0.05) report.distance.tooFar++;
      else if (size > 0.75) report.distance.tooClose++;
      else report.distance.good++;
      if (best.cy - best.h / 2 <= 0.01) report.clipped.top++;
      if (best.cy + best.h / 2 >= 0.99) report.clipped.bottom++;
    } else {
      report.distance.unknown++;
    }

    multiHorse.push(horses > 1);
    const lone = horses === 1 ? frame.horses[0]! : null;
    xs.push(lone?.cx ?? null);
    ys.push(lone?.cy ?? null);
    hs.push(lone?.h ?? null);
    ws.push(lone?.w ?? null);

    let overlaps = false;
    let mounted = false;
    if (best) {
      for (const person of frame.persons.map(toBox)) {
        const iou = boxIoU(person, best);
        if (iou >= 0.15) overlaps = true;
        // A rider's centre lies in the upper half of the horse's box.
        if (person.cy < best.cy && person.cy >= best.cy - best.h / 2 && iou >= 0.1) mounted = true;
      }
    }
    personOverlap.push(overlaps);
    mounting.push(mounted);

    if (frame.persons.length > 0) report.framesWithPerson++;
    options.onFrame?.({
      frameIndex: frame.frameIndex,
      totalFrames: n,
      timeMs: frame.timeMs,
      inferenceMs: frame.inferenceMs,
      videoWidth,
      videoHeight,
      detections: frame.horses,
      persons: frame.persons,
      centroidX: lone?.cx ?? null,
      centroidY: lone?.cy ?? null,
    });
  }

  const passes = detectPasses(
    xs,
    ys,
    hs,
    ws,
    sampleDtMs,
    options.minPassFrames ?? defaultMinPassFrames,
    options.minPassTravel ?? defaultMinPassTravel,
  );
  report.passes = passes.passes;
  report.startedInside = passes.startedInside;
  report.endedInside = passes.endedInside;
  report.sampleDtMs = sampleDtMs;

  // A second "horse" that is really a person (a handler next to the horse) is not another horse.
  const personBoxes = frames.map((frame) => frame.persons.map(toBox));
  const realMultiHorse = multiHorse.map((flagged, i) => {
    if (!flagged) return false;
    const nearby = personBoxes.slice(Math.max(0, i - 2), i + 3).flat();
    const extras = frames[i]!.horses.slice(1).map(toBox);
    return !extras.every((horse) => nearby.some((person) => boxIoU(horse, person) >= 0.4));
  });
  report.maxConsecutiveMultiHorseFrames = longestRun(realMultiHorse);
  report.maxConsecutivePersonOverlapFrames = longestRun(personOverlap);
  report.maxConsecutiveMountingFrames = longestRun(mounting);
  report.mountingFramesTotal = mounting.filter(Boolean).length;

  report.cxRange = range(xs);
  report.cyRange = range(ys);

  // Heights near the frame's edges belong to a box cut off by the edge, not to the horse's size.
  const sizeTrack = xs.map((x, i) => {
    const y = ys[i];
    const h = hs[i];
    const w = ws[i];
    if (x === null || y === null || h === null || y === undefined || h === undefined) return null;
    if (y - h / 2 < 0.02 || y + h / 2 > 0.98 || x < 0.1 || x > 0.9) return null;
    if (w !== null && w !== undefined && (x - w / 2 < 0.03 || x + w / 2 > 0.97)) return null;
    return h;
  });
  report.horseSize = summarizeHorseSize(sizeTrack);
  report.centroidMotion = summarizeCentroidMotion(xs);
  report.warnings = buildValidationWarnings(report);

  const camera = cameraMotion(answer);
  if (camera.shake) report.cameraShake = camera.shake;
  if (camera.warning) report.warnings.push(camera.warning);
  return report;
}
