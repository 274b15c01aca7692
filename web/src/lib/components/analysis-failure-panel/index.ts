export { default as AnalysisFailurePanel } from './analysis-failure-panel.svelte';
export {
  failureKind,
  serviceReasonKey,
  VIDEO_FAULT_CODES,
  VIDEO_FAULT_PHRASES,
  type FailureKind,
} from './failure-kind';
