// How an analysis is shown: its display status and whether its result may be read. An analysis
// the backend calls done may still have counted too few steps to be trusted.

import { hasMissingSide, hasTooFewSteps, stepCounts } from '$lib/gait/steps';
import type { Analysis } from '$lib/services/analysis';

export type AnalysisDisplayStatus =
  'pending' | 'processing' | 'failed' | 'warning' | 'completed' | (string & {});

export function isAnalysisProcessing(analysis: Analysis): boolean {
  return analysis.status === 'processing' || analysis.status === 'in_queue';
}

export function getAnalysisDisplayStatus(analysis: Analysis): AnalysisDisplayStatus {
  if (analysis.status === 'pending') return 'pending';
  if (isAnalysisProcessing(analysis)) return 'processing';
  if (analysis.status === 'failed') return 'failed';
  const counts = stepCounts(analysis.steps);
  if (counts && hasMissingSide(counts)) return 'failed';
  if (hasTooFewSteps(analysis.steps)) return 'warning';
  return analysis.status || 'completed';
}

export function isAnalysisResultUsable(analysis: Analysis): boolean {
  const status = getAnalysisDisplayStatus(analysis);
  if (status === 'pending' || status === 'processing') return false;
  if (status === 'failed') {
    const counts = stepCounts(analysis.steps);
    return counts !== null && !hasMissingSide(counts);
  }
  return true;
}
