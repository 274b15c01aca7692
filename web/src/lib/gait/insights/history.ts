// Lines that recall earlier analyses of the horse with the same finding.

import { historyDates, type HistoryList } from '../joint-findings';
import type { AnalysisFindings, InsightLine } from '../types';
import { line, type InsightKeyPath } from './lines';

const HISTORY_KEYS: Record<HistoryList, InsightKeyPath> = {
  head: 'report.historyHead',
  pelvis: 'report.historyPelvis',
  reachFront: 'report.historyReachFront',
  reachHind: 'report.historyReachHind',
};

/** One line per history list that has dates, in the order given. */
export function historyLines(
  findings: AnalysisFindings | null,
  lists: readonly HistoryList[],
): InsightLine[] {
  return lists.flatMap((list) => {
    const dates = historyDates(findings, list);
    return dates.length > 0 ? [line(HISTORY_KEYS[list], { dates: { dates } })] : [];
  });
}
