// The findings as every part of the insights reads them: the front head, the pelvis and the reach
// of each pair reduced to a level, a side and the values shown, plus the level of each section.

import { analysisFindings, jointVerdict } from '../joint-findings';
import { worstSeverity } from '../levels';
import { isFiniteNumber, listOf, roundHalfUp } from '../math';
import { pairReach, type PairReach } from '../reach';
import { anomalyAngleDifference, anomalySymmetryIndex } from '../thresholds';
import type {
  AnalysisFindings,
  InsightAreaName,
  InsightLine,
  InsightParam,
  JointVerdict,
  Pair,
  Side,
} from '../types';
import type { InsightInput } from './input';
import { detail, displayLevel, keyParam, line } from './lines';

type Level = ReturnType<typeof displayLevel>;

export interface FrontSummary {
  severity: Level;
  side: Side | null;
  /** The detail line with the measured values, when there are any. */
  measurement: InsightLine | null;
}

export interface PelvisSummary {
  severity: Level;
  side: Side | null;
  /** The counted difference in whole percent. */
  si: number | null;
}

export interface ReachRecord {
  pair: Pair;
  /** Null when the pair was not measured. */
  left: number | null;
  right: number | null;
  diff: number | null;
  severity: Level;
  shorterSide: Side | null;
  reach: PairReach;
}

export interface InsightFacts {
  input: InsightInput;
  name: InsightParam;
  gait: string | null;
  front: FrontSummary;
  pelvis: PelvisSummary;
  reach: Record<Pair, ReachRecord>;
  findings: AnalysisFindings | null;
  verdict: JointVerdict;
  /** Section levels; the joints count towards the overall level only when the backend says "red". */
  levels: { head: Level; reach: Level; joints: Level; jointsOverall: Level; overall: Level };
  notes: InsightLine[];
}

/** A number as the texts show it: rounded to one decimal and always written with one. */
function oneDecimal(value: number): string {
  return roundHalfUp(value, 1).toFixed(1);
}

function measurementLine(diff: unknown, left: unknown, right: unknown, pct: unknown): InsightLine | null {
  if (!isFiniteNumber(diff)) {
    return isFiniteNumber(pct) ? detail('head.frontValuePct', { si: roundHalfUp(pct) }) : null;
  }
  if (isFiniteNumber(left) && isFiniteNumber(right)) {
    return detail('head.frontValue', {
      diff: oneDecimal(diff),
      leftValue: oneDecimal(left),
      rightValue: oneDecimal(right),
    });
  }
  return detail('head.frontDifference', { diff: oneDecimal(diff) });
}

// Measured on the device when possible; otherwise the backend's own head–withers anomaly.
function frontSummary(input: InsightInput): FrontSummary {
  const head = input.frontHead;
  if (head.measured) {
    const { angle } = head;
    return {
      severity: displayLevel(head.severity),
      side: head.side,
      measurement:
        angle.severity === 'none'
          ? null
          : measurementLine(angle.angleDiff, angle.leftStanceMean, angle.rightStanceMean, angle.rangePct),
    };
  }
  const anomaly = listOf(input.analysis?.anomalies).find(
    (a) => typeof a?.anomalyType === 'string' && a.anomalyType.toLowerCase().includes('head_wither'),
  );
  if (!anomaly) return { severity: 'none', side: null, measurement: null };
  const leg = typeof anomaly.affectedLeg === 'string' ? anomaly.affectedLeg.toLowerCase() : '';
  const details = anomaly.details;
  return {
    severity: displayLevel(anomaly.severity),
    side: leg.startsWith('left') ? 'left' : leg.startsWith('right') ? 'right' : null,
    measurement: measurementLine(
      anomalyAngleDifference(details),
      details?.meanLeftAngle,
      details?.meanRightAngle,
      anomalySymmetryIndex(details),
    ),
  };
}

function pelvisSummary(input: InsightInput): PelvisSummary {
  const pelvis = input.pelvis;
  if (!pelvis || pelvis.overall === 'none' || !pelvis.overallSide) {
    return { severity: 'none', side: null, si: null };
  }
  const difference = pelvis.overallFrom === 'impact' ? pelvis.difference : pelvis.pushOff?.difference;
  return {
    severity: displayLevel(pelvis.overall),
    side: pelvis.overallSide,
    si: isFiniteNumber(difference) ? roundHalfUp(difference) : null,
  };
}

// The values shown for a pair: its swing record when there is one, else its step openings.
function reachRecord(input: InsightInput, pair: Pair): ReachRecord {
  const reach = pairReach(input.analysis, pair);
  const shown = reach.swing ?? reach.opening;
  return {
    pair,
    left: shown?.left ?? null,
    right: shown?.right ?? null,
    diff: shown?.diff ?? null,
    severity: displayLevel(reach.severity),
    shorterSide: reach.side,
    reach,
  };
}

function commonNotes(input: InsightInput, gait: string | null): InsightLine[] {
  const notes: InsightLine[] = [];
  if (input.lowQuality) notes.push(line(input.hasWarning ? 'notes.qualityFewStrides' : 'notes.quality'));
  else if (input.hasWarning) notes.push(line('notes.fewStrides'));
  if (gait && gait !== 'walk' && gait !== 'trot') {
    notes.push(line(gait === 'unknown' ? 'notes.gait.unknown' : 'notes.gait.other'));
  }
  return notes;
}

export function gatherFacts(input: InsightInput): InsightFacts {
  const name = input.horseName?.trim() ? input.horseName.trim() : keyParam('yourHorse');
  const gait = typeof input.analysis?.gait === 'string' ? input.analysis.gait.toLowerCase() : null;
  const front = frontSummary(input);
  const pelvis = pelvisSummary(input);
  const reach = { front: reachRecord(input, 'front'), hind: reachRecord(input, 'hind') };
  const verdict = jointVerdict(input.analysis, input.joints);
  const head = displayLevel(worstSeverity(front.severity, pelvis.severity));
  const reachLevel = displayLevel(worstSeverity(reach.front.severity, reach.hind.severity));
  const joints: Level = verdict === 'red' ? 'severe' : verdict === 'orange' ? 'moderate' : 'none';
  const jointsOverall: Level = verdict === 'red' ? 'severe' : 'none';
  return {
    input,
    name,
    gait,
    front,
    pelvis,
    reach,
    findings: analysisFindings(input.analysis),
    verdict,
    levels: {
      head,
      reach: reachLevel,
      joints,
      jointsOverall,
      overall: displayLevel(worstSeverity(head, reachLevel, jointsOverall)),
    },
    notes: commonNotes(input, gait),
  };
}

/** The area names of the sections other than `except` whose level counts as a finding. */
export function otherUnevenAreas(facts: InsightFacts, except: InsightAreaName): InsightAreaName[] {
  const levels: [InsightAreaName, Level][] = [
    ['headBobbing', facts.levels.head],
    ['legReach', facts.levels.reach],
    ['joints', facts.levels.jointsOverall],
  ];
  return levels.filter(([area, level]) => area !== except && level !== 'none').map(([area]) => area);
}
