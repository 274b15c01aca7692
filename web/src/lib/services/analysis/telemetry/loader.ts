// The funnel telemetry is rarely needed at once, so it is loaded on first use.
export const loadAnalysisFunnel = () => import('.');
