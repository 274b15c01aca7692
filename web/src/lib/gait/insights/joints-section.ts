// The joint angles section: the joints whose left-right difference lies beyond the usual
// variation between recordings, largest first.

import { beyondRatio, type JointComparisonItem, type MetricComparison } from '../joint-comparison';
import { jointHistoryDates } from '../joint-findings';
import { isFetlock, type JointMetric } from '../joints';
import { roundHalfUp } from '../math';
import type { InsightLine } from '../types';
import type { InsightFacts } from './facts';
import { detail, keyParam, line, type InsightKeyPath } from './lines';

/** Only the joints that lie farthest out get lines of their own. */
const MAX_JOINT_LINES = 3;

function findingKey(item: JointComparisonItem, metric: JointMetric): InsightKeyPath {
  switch (metric) {
    case 'open':
      return isFetlock(item.joint) ? 'joints.fetlockDrop' : 'joints.opensLess';
    case 'closed':
      return isFetlock(item.joint) ? 'joints.fetlockLift' : 'joints.foldsLess';
    case 'range':
      return 'joints.rangeLess';
  }
}

interface Deciding {
  item: JointComparisonItem;
  metric: JointMetric;
  comparison: MetricComparison;
}

function decidingMetrics(items: readonly JointComparisonItem[]): Deciding[] {
  return items
    .flatMap((item) => {
      const comparison = item.beyond ? item.metrics[item.beyond] : null;
      return item.beyond && comparison ? [{ item, metric: item.beyond, comparison }] : [];
    })
    .sort((a, b) => beyondRatio(b.comparison) - beyondRatio(a.comparison));
}

function findingLines(facts: InsightFacts, { item, metric, comparison }: Deciding): InsightLine[] {
  const { side } = comparison;
  const range = roundHalfUp(comparison.usualRange);
  const dates = jointHistoryDates(facts.findings, item.joint, metric, side);
  return [
    line(findingKey(item, metric), {
      joint: keyParam(`joints.subjects.${side}.${item.joint}`),
      diff: roundHalfUp(Math.abs(comparison.diff), 1),
      left: comparison.left,
      right: comparison.right,
    }),
    dates.length > 0
      ? detail('joints.seenBefore', { range, dates: { dates } })
      : detail('joints.beyondUsual', { range, name: facts.name }),
  ];
}

export function jointsSectionLines(facts: InsightFacts): InsightLine[] {
  const { items, anyBeyond } = facts.input.joints;
  if (items.length === 0) return [line('joints.noData')];
  const lines = [
    line(
      'joints.measured',
      { name: facts.name },
      facts.verdict === 'grey' ? { neutral: true } : { severity: facts.levels.joints },
    ),
    detail('joints.colours'),
  ];
  if (!anyBeyond) lines.push(line('joints.allUsual'));
  for (const deciding of decidingMetrics(items).slice(0, MAX_JOINT_LINES)) {
    lines.push(...findingLines(facts, deciding));
  }
  return lines;
}

export function jointsSectionNotes(facts: InsightFacts): InsightLine[] {
  return facts.input.joints.reliable ? facts.notes : [...facts.notes, line('notes.oneDirection')];
}
