// FIXME: a stand-in until the analysis-funnel telemetry arrives: steps and flows are dropped. The
// real module replaces this file under the same names.

export type FunnelData = Record<string, string | number | boolean | null | undefined>;

export function trackAnalysisFunnel(_step: string, _data: FunnelData = {}): void {}

export function endAnalysisFlow(_reason: string): void {}

export function flushAnalysisFlows(_closing = false): Promise<void> {
  return Promise.resolve();
}
