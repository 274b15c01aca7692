// "What changed" between an earlier and a later analysis of one horse: each finding of the later
// analysis set against the same finding of the earlier one, as translation keys with parameters,
// rendered by the same text helpers as the single-analysis findings.

import type { FindingSummary, Insights } from '$lib/gait/insights';
import { legKey } from '$lib/gait/levels';
import type { InsightLine, InsightParam, Pair, Severity } from '$lib/gait/types';

export type Trend = 'improved' | 'worsened' | 'mixed' | 'unchanged' | 'noData';
export type Subject = 'head' | 'pelvis' | 'reachFront' | 'reachHind';
export type ComparedArea = 'headBobbing' | 'legReach';

const PREFIX = 'compare.insights';
const DETAILS = 'analysisDetails.insights';

/** What the comparison reads of one analysis. */
export interface ComparedEntry {
  date: string;
  insights: Pick<Insights, 'summary' | 'findings'>;
  hasWarning: boolean;
  lowQuality: boolean;
}

export interface FindingComparison {
  trend: Trend;
  line: InsightLine;
  sideChanged: boolean;
}

export interface AreaComparison {
  area: ComparedArea;
  tab: 'head-bobbing' | 'leg-angles';
  trend: Trend;
  lines: InsightLine[];
  earlierSeverity: Severity;
  laterSeverity: Severity;
}

export interface ComparisonInsights {
  trend: Trend;
  headline: InsightLine;
  areas: AreaComparison[];
  period: InsightLine | null;
  nextStep: InsightLine;
  notes: InsightLine[];
}

/** Mild and moderate weigh the same when two analyses are compared. */
export function comparisonRank(severity: Severity | null | undefined): number {
  if (severity === 'severe') return 2;
  return severity === 'mild' || severity === 'moderate' ? 1 : 0;
}

const LEVEL_NAMES = ['none', 'moderate', 'severe'] as const;
const key = (path: string) => ({ key: `${PREFIX}.${path}` });
const levelParam = (severity: Severity) => key(`levels.${LEVEL_NAMES[comparisonRank(severity)]}`);
const gradeParam = (severity: Severity) => key(`grades.${LEVEL_NAMES[comparisonRank(severity)]}`);

function legParam(finding: FindingSummary | null | undefined, pair: Pair): InsightParam {
  return finding?.side ? { key: `${DETAILS}.legs.${legKey(finding.side, pair)}` } : key(`pairLegs.${pair}`);
}

function findingLine(
  path: string,
  params: Record<string, InsightParam>,
  severity: Severity | null,
): InsightLine {
  return { key: `${PREFIX}.finding.${path}`, params, ...(severity ? { severity } : {}) };
}

export function compareFinding(
  subject: Subject,
  pair: Pair,
  earlier: FindingSummary | null | undefined,
  later: FindingSummary | null | undefined,
): FindingComparison {
  const params = { subject: key(`subjects.${subject}`) };
  const result = (trend: Trend, line: InsightLine, sideChanged = false) => ({ trend, line, sideChanged });
  if (!earlier || !later) return result('noData', findingLine('noData', params, null));
  const from = comparisonRank(earlier.severity);
  const to = comparisonRank(later.severity);
  if (from === 0 && to === 0) return result('unchanged', findingLine('stillNone', params, null));
  if (from === 0) {
    const line = { ...params, level: levelParam(later.severity), leg: legParam(later, pair) };
    return result('worsened', findingLine('appeared', line, later.severity));
  }
  if (to === 0)
    return result('improved', findingLine('resolved', { ...params, leg: legParam(earlier, pair) }, null));
  if (earlier.side && later.side && earlier.side !== later.side) {
    const line = {
      ...params,
      previousLeg: legParam(earlier, pair),
      leg: legParam(later, pair),
      level: gradeParam(later.severity),
    };
    return result('mixed', findingLine('sideChanged', line, later.severity), true);
  }
  const leg = legParam(later.side ? later : earlier, pair);
  if (from === to)
    return result(
      'unchanged',
      findingLine('unchanged', { ...params, level: levelParam(later.severity), leg }, later.severity),
    );
  const change = { ...params, leg, from: gradeParam(earlier.severity), to: gradeParam(later.severity) };
  return to < from
    ? result('improved', findingLine('decreased', change, later.severity))
    : result('worsened', findingLine('increased', change, later.severity));
}

export function combineTrends(trends: readonly Trend[]): Trend {
  const known: readonly Trend[] = trends.filter((trend) => trend !== 'noData');
  if (known.length === 0) return 'noData';
  const has = (trend: Trend) => known.includes(trend);
  if (has('mixed') || (has('improved') && has('worsened'))) return 'mixed';
  if (has('improved')) return 'improved';
  return has('worsened') ? 'worsened' : 'unchanged';
}

const OVERALL = { none: 'none', mild: 'mild', moderate: 'moderate', severe: 'severe' } as const;
const DAY_MS = 86_400_000;

export interface ComparisonTexts {
  /** The horse's name; blank names read as "your horse". */
  name: string;
  /** The full date label of an entry. */
  fullDate: (entry: ComparedEntry) => string;
}

function areaSeverity(entry: ComparedEntry, area: ComparedArea): Severity {
  return entry.insights.summary.areas.find((item) => item.area === area)?.severity ?? 'none';
}

export function buildComparisonInsights(
  earlier: ComparedEntry,
  later: ComparedEntry,
  entries: readonly ComparedEntry[],
  texts: ComparisonTexts,
): ComparisonInsights {
  const name: InsightParam = texts.name.trim() || { key: `${DETAILS}.yourHorse` };
  const e = earlier.insights.findings;
  const l = later.insights.findings;
  const groups: [ComparedArea, AreaComparison['tab'], FindingComparison[]][] = [
    [
      'headBobbing',
      'head-bobbing',
      [
        compareFinding('head', 'front', e.head.front, l.head.front),
        compareFinding('pelvis', 'hind', e.head.hind, l.head.hind),
      ],
    ],
    [
      'legReach',
      'leg-angles',
      [
        compareFinding('reachFront', 'front', e.reach.front, l.reach.front),
        compareFinding('reachHind', 'hind', e.reach.hind, l.reach.hind),
      ],
    ],
  ];
  const areas = groups.map(([area, tab, findings]) => ({
    area,
    tab,
    trend: combineTrends(findings.map((finding) => finding.trend)),
    lines: findings.map((finding) => finding.line),
    earlierSeverity: areaSeverity(earlier, area),
    laterSeverity: areaSeverity(later, area),
  }));
  const trend = combineTrends(areas.map((area) => area.trend));
  const headline: InsightLine = {
    key: `${PREFIX}.headline.${trend}`,
    params: { name, date: texts.fullDate(earlier) },
  };

  let period: InsightLine | null = null;
  const first = entries[0];
  const last = entries.at(-1);
  if (entries.length >= 3 && first && last && first !== last) {
    const from = comparisonRank(first.insights.summary.severity);
    const to = comparisonRank(last.insights.summary.severity);
    period = {
      key: `${PREFIX}.period.${to < from ? 'improved' : to > from ? 'worsened' : 'unchanged'}`,
      params: {
        count: entries.length,
        date: texts.fullDate(first),
        from: key(`overall.${OVERALL[first.insights.summary.severity]}`),
        to: key(`overall.${OVERALL[last.insights.summary.severity]}`),
      },
    };
  }

  const laterSeverity = later.insights.summary.severity;
  let nextStep: InsightLine;
  if (laterSeverity === 'severe' && trend !== 'improved')
    nextStep = { key: `${PREFIX}.nextSteps.vet`, params: { name } };
  else if (trend === 'improved') nextStep = { key: `${PREFIX}.nextSteps.confirm` };
  else if (
    trend === 'worsened' ||
    trend === 'mixed' ||
    laterSeverity === 'moderate' ||
    laterSeverity === 'mild'
  )
    nextStep = { key: `${DETAILS}.nextSteps.rescan` };
  else nextStep = { key: `${PREFIX}.nextSteps.monitor` };

  const notes: InsightLine[] = [];
  const apart = Math.abs(Date.parse(later.date) - Date.parse(earlier.date));
  if (apart < DAY_MS) notes.push({ key: `${PREFIX}.notes.sameDay` });
  if (earlier.hasWarning || earlier.lowQuality || later.hasWarning || later.lowQuality)
    notes.push({ key: `${PREFIX}.notes.lessReliable` });
  if (groups.some(([, , findings]) => findings.some((finding) => finding.sideChanged)))
    notes.push({ key: `${PREFIX}.notes.sideChanged` });

  return { trend, headline, areas, period, nextStep, notes };
}
