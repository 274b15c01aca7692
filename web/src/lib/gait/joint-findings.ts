// The joint verdict of an analysis, the backend's history of earlier findings, and the joints' leg map.

import { jointComparison, type JointComparison } from './joint-comparison';
import { passesWithAngles } from './joint-strides';
import { jointPair, type JointMetric, type JointName } from './joints';
import { buildLegMap, LEG_KEYS, legKey, worstSeverity, type LegMap } from './levels';
import { listOf, recordOf } from './math';
import type { AnalysisFindings, GaitAnalysis, JointVerdict, LegKey, LegLevel, Side } from './types';

export type HistoryList = 'head' | 'pelvis' | 'reachFront' | 'reachHind';

const VERDICTS: readonly string[] = ['green', 'orange', 'red', 'grey'] satisfies JointVerdict[];

/** The backend's findings record, given as an object or as JSON text of one; null when unusable. */
export function analysisFindings(analysis: GaitAnalysis | null | undefined): AnalysisFindings | null {
  let findings: unknown = analysis?.findings;
  if (typeof findings === 'string') {
    try {
      findings = JSON.parse(findings);
    } catch {
      return null;
    }
  }
  return recordOf(findings);
}

function dates(list: unknown): string[] {
  return listOf(list).filter((date): date is string => typeof date === 'string');
}

/** The dates of earlier analyses that showed the same finding. */
export function historyDates(findings: AnalysisFindings | null | undefined, list: HistoryList): string[] {
  return dates(recordOf(findings?.history)?.[list]);
}

/** The dates listed for one joint, metric and side. */
export function jointHistoryDates(
  findings: AnalysisFindings | null | undefined,
  joint: JointName,
  metric: JointMetric,
  side: Side,
): string[] {
  const entry = listOf(findings?.history?.joints).find(
    (e) => e?.joint === joint && e.metric === metric && e.side === side,
  );
  return dates(entry?.dates);
}

/** Every date of every joint entry, once each, latest first. */
export function allJointHistoryDates(findings: AnalysisFindings | null | undefined): string[] {
  const all = new Set(listOf(findings?.history?.joints).flatMap((entry) => dates(entry?.dates)));
  return [...all].sort((a, b) => (a < b ? 1 : a > b ? -1 : 0));
}

/**
 * The backend's verdict when it gives one (only the backend says "red"); otherwise "grey" without a
 * reliable comparison, "orange" when a joint lies beyond its usual range, else "green".
 */
export function jointVerdict(
  analysis: GaitAnalysis | null | undefined,
  comparison?: JointComparison,
): JointVerdict {
  const given = analysisFindings(analysis)?.jointVerdict;
  if (typeof given === 'string' && VERDICTS.includes(given)) return given as JointVerdict;
  const compared = comparison ?? jointComparison(analysis);
  if (!compared.reliable || compared.items.length === 0) return 'grey';
  return compared.anyBeyond ? 'orange' : 'green';
}

export function jointsLegMap(analysis: GaitAnalysis | null | undefined): LegMap {
  const comparison = jointComparison(analysis);
  const verdict = jointVerdict(analysis, comparison);
  const legs = Object.fromEntries(LEG_KEYS.map((key) => [key, 'none'])) as Record<LegKey, LegLevel>;
  if (verdict === 'grey') {
    for (const key of LEG_KEYS) legs[key] = 'grey';
    const filmedOneWay = !comparison.reliable && passesWithAngles(analysis).length > 0;
    return buildLegMap(legs, filmedOneWay ? 'oneDirection' : 'noData');
  }
  const findings = analysisFindings(analysis);
  for (const item of comparison.items) {
    if (item.beyond === null) continue;
    const side = item.metrics[item.beyond]?.side ?? item.side;
    if (side === null) continue;
    const repeated =
      verdict === 'red' && jointHistoryDates(findings, item.joint, item.beyond, side).length > 0;
    const key = legKey(side, jointPair(item.joint));
    legs[key] = worstSeverity(legs[key], repeated ? 'severe' : 'moderate');
  }
  return buildLegMap(legs);
}
