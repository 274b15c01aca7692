// How an analysis is shown: its display status and whether its result may be read. An analysis
// the backend calls done may still have counted too few steps to be trusted.

import type { Analysis } from '$lib/services/analyses';

export type AnalysisDisplayStatus =
  'pending' | 'processing' | 'failed' | 'warning' | 'completed' | (string & {});

/** Fewer counted steps than this make a finished analysis a warning. */
export const FEWEST_TRUSTED_STEPS = 4;

// The numeric step counts of the record, or null when it has no steps.
function stepCounts(analysis: Analysis): number[] | null {
  const steps = analysis.steps;
  if (steps === null || typeof steps !== 'object') return null;
  return Object.values(steps).filter((value): value is number => typeof value === 'number');
}

const sum = (values: number[]) => values.reduce((total, value) => total + value, 0);
const hasMissingSide = (counts: number[]) => counts.includes(0) || sum(counts) === 0;

export function isAnalysisProcessing(analysis: Analysis): boolean {
  return analysis.status === 'processing' || analysis.status === 'in_queue';
}

export function getAnalysisDisplayStatus(analysis: Analysis): AnalysisDisplayStatus {
  if (analysis.status === 'pending') return 'pending';
  if (isAnalysisProcessing(analysis)) return 'processing';
  if (analysis.status === 'failed') return 'failed';
  const counts = stepCounts(analysis);
  if (counts) {
    if (hasMissingSide(counts)) return 'failed';
    if (sum(counts) < FEWEST_TRUSTED_STEPS) return 'warning';
  }
  return analysis.status || 'completed';
}

export function isAnalysisResultUsable(analysis: Analysis): boolean {
  const status = getAnalysisDisplayStatus(analysis);
  if (status === 'pending' || status === 'processing') return false;
  if (status === 'failed') {
    const counts = stepCounts(analysis);
    return counts !== null && !hasMissingSide(counts);
  }
  return true;
}
