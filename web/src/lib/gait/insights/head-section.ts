// The head and pelvis section: the front head finding, the vertical movement behind it, the
// pelvis, and how the two relate.

import type { InsightLine } from '../types';
import { otherUnevenAreas, type InsightFacts } from './facts';
import { historyLines } from './history';
import { areasParam, detail, legParam, line } from './lines';

function frontLines(facts: InsightFacts): InsightLine[] {
  const { front, name } = facts;
  const lines: InsightLine[] = [];
  if (front.severity === 'none') {
    lines.push(line('head.frontSound', { name }, { severity: 'none' }));
  } else {
    lines.push(
      front.side
        ? line(
            `head.front.${front.severity}`,
            { name, leg: legParam(front.side, 'front') },
            { severity: front.severity },
          )
        : line('head.frontNoSide', { name }, { severity: front.severity }),
    );
    if (front.measurement) lines.push(front.measurement);
  }
  // How the head's up-and-down movement relates to the head–withers angle.
  const { vertical, angle } = facts.input.frontHead;
  const angleFinding = angle.severity !== 'none';
  const angleSide = angle.leftFrontAffected ? 'left' : angle.rightFrontAffected ? 'right' : null;
  if (vertical && vertical.overall !== 'none' && vertical.overallSide) {
    const leg = legParam(vertical.overallSide, 'front');
    if (!angleFinding) lines.push(detail('head.verticalOnly', { leg }));
    else if (angleSide === vertical.overallSide) lines.push(detail('head.verticalAgrees', { leg }));
    else lines.push(detail('head.verticalOther', { leg }));
  } else if (vertical && vertical.overall === 'none' && angleFinding) {
    lines.push(detail('head.verticalEven'));
  }
  return lines;
}

function pelvisLines(facts: InsightFacts): InsightLine[] {
  const { pelvis, name } = facts;
  const result = facts.input.pelvis;
  if (pelvis.severity === 'none' || !pelvis.side || !result) {
    return [line('head.hindSound', undefined, { severity: 'none' })];
  }
  const lines = [
    line(
      `head.hind.${pelvis.severity}`,
      { leg: legParam(pelvis.side, 'hind') },
      { severity: pelvis.severity },
    ),
  ];
  if (pelvis.si !== null) lines.push(detail('head.hindValue', { si: pelvis.si }));
  const atImpact = result.severity !== 'none';
  const atPushOff = !!result.pushOff && result.pushOff.severity !== 'none';
  if (atImpact && atPushOff) lines.push(detail('head.hindBoth'));
  else if (atPushOff) lines.push(detail('head.hindPushOff'));
  else if (atImpact) lines.push(detail('head.hindImpact'));
  lines.push(detail('head.hindConfirm', { name }));
  if (facts.gait !== 'trot') lines.push(detail('head.hindWalk', { name }));
  return lines;
}

function compensationLines(facts: InsightFacts): InsightLine[] {
  const { front, pelvis } = facts;
  if (!front.side || front.severity === 'none' || !pelvis.side || pelvis.severity === 'none') return [];
  const params = { front: legParam(front.side, 'front'), hind: legParam(pelvis.side, 'hind') };
  return [line(front.side === pelvis.side ? 'compensation.sameSide' : 'compensation.diagonal', params)];
}

function crossLines(facts: InsightFacts): InsightLine[] {
  if (facts.levels.head !== 'none') return [];
  const others = otherUnevenAreas(facts, 'headBobbing');
  return others.length > 0
    ? [line('cross.headEvenOtherUneven', { areas: areasParam(others) })]
    : [line('cross.sectionEven')];
}

export function headSectionLines(facts: InsightFacts): InsightLine[] {
  return [
    ...frontLines(facts),
    ...pelvisLines(facts),
    ...compensationLines(facts),
    ...crossLines(facts),
    ...historyLines(facts.findings, ['head', 'pelvis']),
  ];
}
