// The head and pelvis symmetry card: which moment of the step it shows (the landing or the
// push-off), the verdict line, and where the difference sits against the level bands.

import { headBobbing, pelvisBobbing, type BobbingResult } from '$lib/gait/bobbing';
import { frontHeadFinding } from '$lib/gait/front-head';
import {
  gaitColumn,
  HEAD_IMPACT_THRESHOLDS,
  HEAD_PUSH_OFF_THRESHOLDS,
  PELVIS_IMPACT_THRESHOLDS,
  PELVIS_PUSH_OFF_THRESHOLDS,
} from '$lib/gait/thresholds';
import type { GaitAnalysis, LegKey, Severity, Side } from '$lib/gait/types';

export type SymmetryKind = 'head' | 'pelvis';

export const SYMMETRY_KINDS = {
  head: {
    prefix: 'analysisComponents.headVertical',
    impact: HEAD_IMPACT_THRESHOLDS,
    pushOff: HEAD_PUSH_OFF_THRESHOLDS,
    legs: ['leftFront', 'rightFront'] as [LegKey, LegKey],
  },
  pelvis: {
    prefix: 'analysisComponents.pelvisDrop',
    impact: PELVIS_IMPACT_THRESHOLDS,
    pushOff: PELVIS_PUSH_OFF_THRESHOLDS,
    legs: ['leftHind', 'rightHind'] as [LegKey, LegKey],
  },
} as const;

export interface SymmetryMeasure {
  measure: BobbingResult | null;
  /** The level the kind counts with in the findings. */
  counted: Severity;
  /** True when the card must say that the reading was capped on its own. */
  capped: boolean;
}

export function symmetryMeasure(analysis: GaitAnalysis, kind: SymmetryKind): SymmetryMeasure {
  if (kind === 'head') {
    const finding = frontHeadFinding(analysis);
    return {
      measure: headBobbing(analysis),
      counted: finding.verticalCounted,
      capped: finding.verticalCapped,
    };
  }
  const measure = pelvisBobbing(analysis);
  return { measure, counted: measure?.overall ?? 'none', capped: measure?.pushOffCapped ?? false };
}

export interface ShownMoment {
  label: 'impact' | 'pushOff';
  left: number;
  right: number;
  difference: number;
  level: Severity;
  /** The leg to watch: the moment's side while its level is not "none". */
  watch: Side | null;
  strideNote: boolean;
}

export function shownMoment(measure: BobbingResult | null): ShownMoment | null {
  if (!measure) return null;
  const pushOff = measure.pushOff;
  if (pushOff && measure.overallFrom === 'pushOff') {
    const level = measure.pushOffCounted;
    return {
      label: 'pushOff',
      left: pushOff.leftRise,
      right: pushOff.rightRise,
      difference: pushOff.difference,
      level,
      watch: level === 'none' ? null : pushOff.risesLessSide,
      strideNote: false,
    };
  }
  return {
    label: 'impact',
    left: measure.leftDrop,
    right: measure.rightDrop,
    difference: measure.difference,
    level: measure.severity,
    watch: measure.severity === 'none' ? null : measure.dropsLessSide,
    strideNote: measure.strideByStride,
  };
}

/** The verdict text's key under the kind's prefix, with the leg key when a leg is named. */
export function verdictLine(counted: Severity, side: Side | null): { key: string; legKey: string | null } {
  if (counted === 'none') return { key: 'symmetric', legKey: null };
  return { key: 'watchLeg', legKey: side === 'left' ? 'legLeft' : side === 'right' ? 'legRight' : null };
}

export interface BandBar {
  label: 'impact' | 'pushOff';
  difference: number;
  /** The three band edges and the difference, as per cent of the bar's width. */
  edges: [number, number, number];
  mark: number;
}

/** The scale runs past the red band's edge, and always past the difference itself. */
export function scaleMaximum(difference: number, redEdge: number): number {
  return Math.max(redEdge * 1.35, difference * 1.1);
}

export function bandBars(measure: BobbingResult, kind: SymmetryKind, gait: unknown): BandBar[] {
  const column = gaitColumn(gait);
  const bar = (label: BandBar['label'], difference: number, bands: readonly number[]): BandBar => {
    const max = scaleMaximum(difference, bands[2] ?? 0);
    const at = (value: number) => Math.min(100, (value / max) * 100);
    return {
      label,
      difference,
      edges: [at(bands[0] ?? 0), at(bands[1] ?? 0), at(bands[2] ?? 0)],
      mark: at(difference),
    };
  };
  const bars = [bar('impact', measure.difference, SYMMETRY_KINDS[kind].impact[column])];
  if (measure.pushOff)
    bars.push(bar('pushOff', measure.pushOff.difference, SYMMETRY_KINDS[kind].pushOff[column]));
  return bars;
}
