// The analysis funnel: how far each attempt got from choosing a video to a sent analysis, with
// the recording quiz's results and the on-device model's failures, sent in the background.

export {
  endAnalysisFlow,
  setFunnelExternalUi,
  startAnalysisFlow,
  trackAnalysisFunnel,
  type FunnelData,
  type FunnelFlow,
  type FunnelStep,
} from './flow';
export { flushAnalysisFlows } from './flush';
export { reportModelFailure, type ModelFailure } from './model-failures';
export { recordAnalysisQuizResult, type AnalysisQuizResult } from './quiz-results';
export { setKeepScreenOn } from '$lib/services/keep-screen-on';
