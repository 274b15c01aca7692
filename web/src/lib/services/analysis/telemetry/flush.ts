// Ends a flow that was left behind and sends the ended flows, with the queued quiz results and
// model failure reports, to the telemetry endpoint.

import { closeCurrentFlow, readEndedFlows, readFlow, writeFlow, type FunnelFlow } from './flow';
import { modelFailureOutbox } from './model-failures';
import { quizOutbox } from './quiz-results';
import { sendFunnelEvent, withoutSent } from './send';
import { FLOW_OUTBOX_KEY, writeList } from './storage';

/** A flow untouched for longer than this has been given up. */
export const IDLE_FLOW_MS = 900_000;

let flushing = false;

function endStaleFlow(closing: boolean): void {
  const flow = readFlow();
  if (!flow || (!closing && Date.now() - flow.updatedAt <= IDLE_FLOW_MS)) return;
  if (flow.steps.length > 0) closeCurrentFlow(closing ? 'app_closed' : 'idle');
  else writeFlow(undefined);
}

const summary = (flow: FunnelFlow) => ({
  source: flow.source,
  horseId: flow.horseId,
  startedAt: new Date(flow.startedAt).toISOString(),
  end: flow.end,
  earlier: flow.earlier,
  steps: flow.steps,
});

/** `closing` ends the current flow as left by a closed application. Never fails. */
export async function flushAnalysisFlows(closing = false): Promise<void> {
  void quizOutbox.send();
  void modelFailureOutbox.send();
  if (flushing) return;
  try {
    endStaleFlow(closing);
    const flows = readEndedFlows();
    if (flows.length === 0) return;
    flushing = true;
    await sendFunnelEvent('flow_summaries', 'flows', flows.map(summary));
    // Flows ended while the request was under way stay for the next flush.
    let left = readEndedFlows();
    for (const flow of flows) left = withoutSent(left, flow);
    writeList(FLOW_OUTBOX_KEY, left);
  } catch {
    // The outbox stays for the next flush.
  } finally {
    flushing = false;
  }
}
