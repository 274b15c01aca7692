// The head finding of the front legs: the head–withers angle while each front foot bears weight,
// combined with the head's vertical movement over the front feet.

import { headBobbing, type BobbingResult } from './bobbing';
import { headWitherAsymmetry } from './head-wither';
import { SEVERITY_RANK, severityRank, worstSeverity } from './levels';
import type { GaitAnalysis, Severity, Side } from './types';

export interface HeadWitherSummary {
  severity: Severity;
  leftFrontAffected: boolean;
  rightFrontAffected: boolean;
  /** The asymmetry in percent of the stride's angle range. */
  rangePct: number | null;
  /** The asymmetry in degrees. */
  angleDiff: number | null;
  leftStanceMean: number | null;
  rightStanceMean: number | null;
}

export interface FrontHeadFinding {
  severity: Severity;
  side: Side | null;
  legs: Record<Side, Severity>;
  measured: boolean;
  angle: HeadWitherSummary;
  vertical: BobbingResult | null;
  /** The vertical level as counted for its leg. */
  verticalCounted: Severity;
  /** True when the vertical level was lowered because it points to the other leg. */
  verticalCapped: boolean;
  /** True when the vertical movement points to the other front leg than the angle. */
  conflicting: boolean;
}

export function headWitherSummary(analysis: GaitAnalysis | null | undefined): HeadWitherSummary {
  const asymmetry = headWitherAsymmetry({
    stabilizedBodyPartsData: analysis?.stabilizedBodyPartsData,
    bodyPartLikelihoods: analysis?.bodyPartLikelihoods,
    chartData: analysis?.chartData,
    stanceSwingPhases: analysis?.stanceSwingPhases,
    passes: analysis?.passes,
  });
  // The horse lifts its head while the leg it spares is on the ground: the higher side is affected.
  const affected = asymmetry.severity === 'none' ? null : asymmetry.higherSide;
  return {
    severity: asymmetry.severity,
    leftFrontAffected: affected === 'left',
    rightFrontAffected: affected === 'right',
    rangePct: asymmetry.rangePct,
    angleDiff: asymmetry.asymmetry,
    leftStanceMean: asymmetry.leftStanceMean,
    rightStanceMean: asymmetry.rightStanceMean,
  };
}

/**
 * The front legs' head finding. The angle marks its leg with its level; the vertical movement adds
 * its level to the leg it points to, at most `moderate` when that is not the angle's leg.
 */
export function frontHeadFinding(analysis: GaitAnalysis | null | undefined): FrontHeadFinding {
  const angle = headWitherSummary(analysis);
  const angleSide: Side | null = angle.leftFrontAffected ? 'left' : angle.rightFrontAffected ? 'right' : null;
  const legs: Record<Side, Severity> = { left: 'none', right: 'none' };
  if (angleSide) legs[angleSide] = angle.severity;

  const vertical = headBobbing(analysis);
  const verticalLevel = vertical?.overall ?? 'none';
  const verticalSide = vertical?.overallSide ?? null;
  let counted: Severity = 'none';
  if (verticalLevel !== 'none' && verticalSide) {
    counted =
      verticalSide === angleSide || severityRank(verticalLevel) <= SEVERITY_RANK.moderate
        ? verticalLevel
        : 'moderate';
    legs[verticalSide] = worstSeverity(legs[verticalSide], counted);
  }
  return {
    severity: worstSeverity(legs.left, legs.right),
    side: angleSide ?? (counted !== 'none' ? verticalSide : null),
    legs,
    measured: angle.rangePct !== null || vertical !== null,
    angle,
    vertical,
    verticalCounted: counted,
    verticalCapped: severityRank(verticalLevel) > severityRank(counted),
    conflicting:
      angleSide !== null && verticalSide !== null && counted !== 'none' && verticalSide !== angleSide,
  };
}
