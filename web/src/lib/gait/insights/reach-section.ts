// The leg reach section: per pair, which leg reaches less far and by how much.

import type { InsightLine, Pair, Side } from '../types';
import { otherUnevenAreas, type InsightFacts, type ReachRecord } from './facts';
import { historyLines } from './history';
import { areasParam, detail, legParam, line } from './lines';

function otherSide(side: Side): Side {
  return side === 'left' ? 'right' : 'left';
}

function valuesLine(pair: Pair, left: number | null, right: number | null): InsightLine {
  return detail('reach.values', {
    left: legParam('left', pair),
    right: legParam('right', pair),
    leftValue: left ?? 0,
    rightValue: right ?? 0,
  });
}

function pairLines(facts: InsightFacts, record: ReachRecord): InsightLine[] {
  const { pair, severity, shorterSide, reach } = record;
  if (severity === 'none' || !shorterSide) {
    return [line(pair === 'front' ? 'reach.frontEven' : 'reach.hindEven', undefined, { severity: 'none' })];
  }
  const { swing, opening } = reach;
  // The swing is even but the step opening differs: the opening carries the finding.
  if (swing && swing.severity === 'none' && reach.openingCounted !== 'none' && opening?.side) {
    const level = reach.openingCounted === 'severe' ? 'severe' : 'moderate';
    return [
      line(
        `reach.uneven.${level}`,
        {
          leg: legParam(opening.side, pair),
          other: legParam(otherSide(opening.side), pair),
          diff: opening.diff,
        },
        { severity: level },
      ),
      valuesLine(pair, opening.left, opening.right),
    ];
  }
  if (swing) {
    const lines = [
      line(
        `reach.swing.${pair}.${severity}`,
        { leg: legParam(shorterSide, pair), diff: record.diff ?? 0 },
        { severity },
      ),
      detail(pair === 'front' ? 'reach.swing.frontValues' : 'reach.swing.hindValues', {
        leftValue: record.left ?? 0,
        rightValue: record.right ?? 0,
      }),
    ];
    if (pair === 'hind' && facts.gait === 'trot') lines.push(detail('reach.swing.hindTrot'));
    if (reach.conflicting && opening?.side) {
      lines.push(detail('reach.openingOther', { leg: legParam(opening.side, pair), diff: opening.diff }));
    }
    return lines;
  }
  return [
    line(
      `reach.uneven.${severity}`,
      {
        leg: legParam(shorterSide, pair),
        other: legParam(otherSide(shorterSide), pair),
        diff: record.diff ?? 0,
      },
      { severity },
    ),
    valuesLine(pair, record.left, record.right),
  ];
}

function crossLines(facts: InsightFacts): InsightLine[] {
  const { head, reach } = facts.levels;
  if (reach === 'none' && head === 'none') {
    const others = otherUnevenAreas(facts, 'legReach');
    return others.length > 0
      ? [line('cross.otherUneven', { areas: areasParam(others) })]
      : [line('cross.sectionEven')];
  }
  if (reach === 'none') return [line('cross.reachEvenHeadUneven')];
  if (head === 'none') return [line('cross.reachUnevenHeadEven')];
  return [];
}

export function reachSectionLines(facts: InsightFacts): InsightLine[] {
  const measured = [facts.reach.front, facts.reach.hind].filter((record) => record.left !== null);
  const lines = measured.flatMap((record) => pairLines(facts, record));
  if (lines.length === 0) lines.push(line('reach.noData'));
  if (measured.length > 0) lines.push(...crossLines(facts));
  lines.push(...historyLines(facts.findings, ['reachFront', 'reachHind']));
  return lines;
}
