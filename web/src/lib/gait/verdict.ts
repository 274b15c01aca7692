// The per-leg maps of the result diagrams, the count of findings and the overall verdict.

import { pelvisBobbing } from './bobbing';
import { frontHeadFinding } from './front-head';
import { jointVerdict } from './joint-findings';
import { buildLegMap, collapseMild, type LegMap } from './levels';
import { pairReach } from './reach';
import { hasTooFewSteps } from './steps';
import type { GaitAnalysis, LegLevel, Severity, Side } from './types';

export type OverallVerdict = 'detected' | 'watch' | 'none';

function pelvisLeg(level: Severity | null, side: Side | null, leg: Side): LegLevel {
  if (level === null) return 'grey';
  return level !== 'none' && side === leg ? level : 'none';
}

/** Front legs from the head finding, hind legs from the pelvis; grey where nothing was measured. */
export function headBobbingLegMap(analysis: GaitAnalysis | null | undefined): LegMap {
  const front = frontHeadFinding(analysis);
  const pelvis = pelvisBobbing(analysis);
  const level = pelvis?.overall ?? null;
  const side = pelvis?.overallSide ?? null;
  return buildLegMap({
    leftFront: front.measured ? front.legs.left : 'grey',
    rightFront: front.measured ? front.legs.right : 'grey',
    leftHind: pelvisLeg(level, side, 'left'),
    rightHind: pelvisLeg(level, side, 'right'),
  });
}

export function legReachLegMap(analysis: GaitAnalysis | null | undefined): LegMap {
  const front = pairReach(analysis, 'front');
  const hind = pairReach(analysis, 'hind');
  return buildLegMap({
    leftFront: front.measured ? front.legs.left : 'grey',
    rightFront: front.measured ? front.legs.right : 'grey',
    leftHind: hind.measured ? hind.legs.left : 'grey',
    rightHind: hind.measured ? hind.legs.right : 'grey',
  });
}

// The four levels that count as findings: front head, pelvis, front reach, hind reach.
function findingLevels(analysis: GaitAnalysis | null | undefined): Severity[] {
  return [
    frontHeadFinding(analysis).severity,
    pelvisBobbing(analysis)?.overall ?? 'none',
    pairReach(analysis, 'front').severity,
    pairReach(analysis, 'hind').severity,
  ];
}

export function countFindings(analysis: GaitAnalysis | null | undefined): number {
  const found = findingLevels(analysis).filter((level) => level !== 'none').length;
  return found + (jointVerdict(analysis) === 'red' ? 1 : 0);
}

export function overallVerdict(analysis: GaitAnalysis | null | undefined): OverallVerdict {
  const levels = findingLevels(analysis).map(collapseMild);
  const joints = jointVerdict(analysis);
  if (levels.includes('severe') || joints === 'red') return 'detected';
  if (levels.some((level) => level !== 'none') || joints === 'orange') return 'watch';
  return 'none';
}

/** A warning status, a warning text, or fewer counted steps than can be trusted. */
export function hasAnalysisWarning(analysis: GaitAnalysis | null | undefined): boolean {
  if (!analysis) return false;
  return analysis.status === 'warning' || !!analysis.analysisWarning || hasTooFewSteps(analysis.steps);
}

const LOW_QUALITY_LABELS: readonly unknown[] = ['fair', 'poor'];

export function isLowQualityAnalysis(analysis: GaitAnalysis | null | undefined): boolean {
  const video = analysis?.videoQualityLabel ?? analysis?.qualityScores?.videoQuality?.label;
  const result = analysis?.analysisQualityLabel ?? analysis?.qualityScores?.analysisQuality?.label;
  return LOW_QUALITY_LABELS.includes(video) || LOW_QUALITY_LABELS.includes(result);
}
