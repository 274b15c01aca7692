// What the insight texts are built from: the analysis and the findings computed over it once.

import { pelvisBobbing, type BobbingResult } from '../bobbing';
import { frontHeadFinding, type FrontHeadFinding } from '../front-head';
import { jointComparison, type JointComparison } from '../joint-comparison';
import type { GaitAnalysis } from '../types';
import { hasAnalysisWarning, isLowQualityAnalysis } from '../verdict';

export interface InsightInput {
  analysis: GaitAnalysis | null | undefined;
  horseName: string | null | undefined;
  frontHead: FrontHeadFinding;
  pelvis: BobbingResult | null;
  joints: JointComparison;
  /** The caller may replace it, for example with the page's own warning state. */
  hasWarning: boolean;
  lowQuality: boolean;
}

export function buildInsightInput(
  analysis: GaitAnalysis | null | undefined,
  horseName?: string | null,
): InsightInput {
  return {
    analysis,
    horseName,
    frontHead: frontHeadFinding(analysis),
    pelvis: pelvisBobbing(analysis),
    joints: jointComparison(analysis),
    hasWarning: hasAnalysisWarning(analysis),
    lowQuality: isLowQualityAnalysis(analysis),
  };
}
