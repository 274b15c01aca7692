// Background contrast and darkness, from the appearance grids sampled around a lone horse. The
// backend tracks the horse's legs, which fails where the coat has the colour of what is behind it
// or where the whole video is too dark. The pre-check loads this module on demand.

import type { AppearanceGrid } from '../native/video';
import type { Box } from './types';
import { deltaE, rgbToLab, type Lab } from './lab-colour';
import { median, quantileSorted, roundHalfUp } from './numbers';

type Bounds = readonly [left: number, top: number, right: number, bottom: number];

export const contrastSettings = {
  version: 'appearance-grid-v2',
  grid: { cols: 24, rows: 20, extent: [-0.25, -0.12, 1.25, 1.05] as Bounds },
  minimumBoxSpan: 0.08,
  edgeMargin: 0.02,
  minimumSideViewAspect: 1.15,
  deltaE: 18,
  minimumCoatCoherence: 0.6,
  minimumRegionSamples: 6,
  regions: {
    coat: [0.35, 0.25, 0.65, 0.5] as Bounds,
    aboveBack: [0.3, -0.12, 0.7, -0.02] as Bounds,
    betweenLegs: [0.38, 0.7, 0.62, 0.97] as Bounds,
    leftBody: [-0.24, 0.15, -0.04, 0.55] as Bounds,
    rightBody: [1.04, 0.15, 1.24, 0.55] as Bounds,
    leftLegs: [-0.24, 0.55, -0.04, 0.97] as Bounds,
    rightLegs: [1.04, 0.55, 1.24, 0.97] as Bounds,
  },
  lowContrast: { aboveBack: 0.7, bodySide: 0.7 },
  sideContrast: { bodySide: 0.9 },
  minimumAssessableFrames: 6,
  sustained: { windowSeconds: 3, minimumLowShare: 0.8, minimumJudgedShare: 0.7 },
  code: 'backgroundLowContrast',
  darkness: { percentile: 90, maximumLightness: 25, code: 'videoTooDark' },
} as const;

export type BackgroundRegion = Exclude<keyof typeof contrastSettings.regions, 'coat'>;

const backgroundRegions = Object.keys(contrastSettings.regions).filter(
  (name): name is BackgroundRegion => name !== 'coat',
);

export type AppearanceStatus = 'unknown' | 'low_contrast' | 'clear';

export interface FrameAssessment {
  status: AppearanceStatus;
  version: string;
  lightness?: number;
  coatCoherence?: number;
  regions?: Record<BackgroundRegion, number | null>;
  sidesMatch?: boolean;
}

export interface TimedAssessment extends FrameAssessment {
  /** The frame's time in the video. */
  seconds: number;
}

export interface ContrastInterval {
  startSeconds: number;
  endSeconds: number;
}

export interface ContrastIssue {
  code: 'backgroundLowContrast' | 'videoTooDark';
  severity: 'error' | 'warning';
  causeEstablished: false;
}

export interface ContrastSummary {
  version: string;
  assessableFrames: number;
  unknownFrames: number;
  lowContrastFrames: number;
  lowContrastFraction: number;
  sideMatchFrames: number;
  lightness: number | null;
  lightFrames: number;
  intervals: ContrastInterval[];
  sideIntervals: ContrastInterval[];
  issues: ContrastIssue[];
}

const { cols, rows, extent } = contrastSettings.grid;
const tolerance = 1e-9;

function isValidGrid(grid: AppearanceGrid | null | undefined): grid is AppearanceGrid {
  if (!grid || grid.version !== contrastSettings.version || grid.cols !== cols || grid.rows !== rows)
    return false;
  if (!Array.isArray(grid.cells) || grid.cells.length !== cols * rows) return false;
  return grid.cells.every(
    (cell) =>
      cell === null ||
      (Array.isArray(cell) &&
        cell.length === 3 &&
        cell.every((v) => typeof v === 'number' && Number.isFinite(v) && v >= 0 && v <= 255)),
  );
}

/** The non-null cells whose centres lie inside the bounds (inclusive), in grid units. */
function regionCells(grid: AppearanceGrid, [left, top, right, bottom]: Bounds): Lab[] {
  const [gridLeft, gridTop, gridRight, gridBottom] = extent;
  const cells: Lab[] = [];
  for (let r = 0; r < rows; r++) {
    const y = gridTop + ((r + 0.5) / rows) * (gridBottom - gridTop);
    if (y < top || y > bottom) continue;
    for (let c = 0; c < cols; c++) {
      const x = gridLeft + ((c + 0.5) / cols) * (gridRight - gridLeft);
      const cell = grid.cells[r * cols + c];
      if (x < left || x > right || !cell) continue;
      cells.push(rgbToLab(...cell));
    }
  }
  return cells;
}

/** The 90th percentile of the lightness of the grid's cells; none with fewer than 6 cells. */
function frameLightness(grid: AppearanceGrid): number | undefined {
  const values = grid.cells
    .filter((cell) => cell !== null)
    .map((cell) => rgbToLab(...cell)[0])
    .sort((a, b) => a - b);
  if (values.length < contrastSettings.minimumRegionSamples) return undefined;
  return quantileSorted(values, contrastSettings.darkness.percentile / 100);
}

const shareNear = (cells: readonly Lab[], colour: Lab): number =>
  cells.filter((cell) => deltaE(cell, colour) <= contrastSettings.deltaE).length / cells.length;

/** Judges one frame: does the background beside and above the horse have the coat's colour? */
export function assessAppearance(
  grid: AppearanceGrid | null | undefined,
  box: Box | null | undefined,
  aspectRatio = 16 / 9,
): FrameAssessment {
  const version = contrastSettings.version;
  if (!isValidGrid(grid) || !box) return { status: 'unknown', version };
  const base: FrameAssessment = { status: 'unknown', version };
  const lightness = frameLightness(grid);
  if (lightness !== undefined) base.lightness = lightness;

  const { cx, cy, w, h } = box;
  if (![cx, cy, w, h].every(Number.isFinite)) return base;
  if (Math.min(w, h) < contrastSettings.minimumBoxSpan) return base;
  const margin = contrastSettings.edgeMargin;
  if (cx - w / 2 < margin || cx + w / 2 > 1 - margin) return base;
  if ((w * aspectRatio) / h < contrastSettings.minimumSideViewAspect) return base;

  const coat = regionCells(grid, contrastSettings.regions.coat);
  if (coat.length < contrastSettings.minimumRegionSamples) return base;
  const coatColour: Lab = [
    median(coat.map((c) => c[0])),
    median(coat.map((c) => c[1])),
    median(coat.map((c) => c[2])),
  ];
  const coatCoherence = shareNear(coat, coatColour);
  if (coatCoherence < contrastSettings.minimumCoatCoherence) return { ...base, coatCoherence };

  const regions = {} as Record<BackgroundRegion, number | null>;
  for (const name of backgroundRegions) {
    const cells = regionCells(grid, contrastSettings.regions[name]);
    regions[name] =
      cells.length >= contrastSettings.minimumRegionSamples ? shareNear(cells, coatColour) : null;
  }
  const bodySide = Math.max(regions.leftBody ?? 0, regions.rightBody ?? 0);
  const low = contrastSettings.lowContrast;
  const status =
    (regions.aboveBack ?? 0) >= low.aboveBack && bodySide >= low.bodySide ? 'low_contrast' : 'clear';
  return {
    ...base,
    status,
    coatCoherence,
    regions,
    sidesMatch: bodySide >= contrastSettings.sideContrast.bodySide,
  };
}

/**
 * Stretches of about three seconds in which most judged frames pass the test, merged where they
 * touch. `dt` is the time between sampled frames in seconds.
 */
function sustainedIntervals(
  frames: readonly TimedAssessment[],
  dt: number,
  test: (frame: TimedAssessment) => boolean,
): ContrastInterval[] {
  const { windowSeconds, minimumLowShare, minimumJudgedShare } = contrastSettings.sustained;
  const needed = (minimumJudgedShare * windowSeconds) / dt;
  const intervals: ContrastInterval[] = [];
  for (const frame of frames) {
    const window = frames.filter(
      (other) =>
        other.status !== 'unknown' &&
        other.seconds >= frame.seconds &&
        other.seconds < frame.seconds + windowSeconds - tolerance,
    );
    const hits = window.filter(test);
    if (
      window.length === 0 ||
      window.length < needed - tolerance ||
      hits.length / window.length < minimumLowShare
    ) {
      continue;
    }
    const startSeconds = hits[0]!.seconds;
    const endSeconds = hits[hits.length - 1]!.seconds + dt;
    const last = intervals[intervals.length - 1];
    if (last && startSeconds <= last.endSeconds + tolerance) {
      last.endSeconds = Math.max(last.endSeconds, endSeconds);
    } else {
      intervals.push({ startSeconds, endSeconds });
    }
  }
  return intervals;
}

/** Sustained low contrast and overall darkness over the video, as issues for the report. */
export function summarizeContrast(frames: readonly TimedAssessment[], dt: number): ContrastSummary {
  const judged = frames.filter((frame) => frame.status !== 'unknown');
  const intervals = sustainedIntervals(frames, dt, (frame) => frame.status === 'low_contrast');
  const sideIntervals = sustainedIntervals(frames, dt, (frame) => frame.sidesMatch === true);

  const issues: ContrastIssue[] = [];
  const enough = judged.length >= contrastSettings.minimumAssessableFrames;
  const severity = enough && intervals.length ? 'error' : enough && sideIntervals.length ? 'warning' : null;
  if (severity) issues.push({ code: contrastSettings.code, severity, causeEstablished: false });

  const lightValues = frames.map((frame) => frame.lightness).filter((v): v is number => Number.isFinite(v));
  const lightness = lightValues.length ? median(lightValues) : null;
  const { maximumLightness, code } = contrastSettings.darkness;
  if (
    lightness !== null &&
    lightValues.length >= contrastSettings.minimumAssessableFrames &&
    lightness < maximumLightness
  ) {
    issues.push({ code, severity: 'error', causeEstablished: false });
  }

  const lowContrastFrames = frames.filter((frame) => frame.status === 'low_contrast').length;
  return {
    version: contrastSettings.version,
    assessableFrames: judged.length,
    unknownFrames: frames.length - judged.length,
    lowContrastFrames,
    lowContrastFraction: judged.length ? lowContrastFrames / judged.length : 0,
    sideMatchFrames: judged.filter((frame) => frame.sidesMatch === true).length,
    lightness: lightness === null ? null : roundHalfUp(lightness * 10) / 10,
    lightFrames: lightValues.length,
    intervals,
    sideIntervals,
    issues,
  };
}
