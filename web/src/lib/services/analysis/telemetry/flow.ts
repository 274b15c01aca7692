// One attempt from choosing a video to a sent analysis: its steps and their timing, kept in local
// storage so that it outlives the page, and ended into the outbox for the next flush.

import { redact } from '$lib/services/error-reporter';
import { replacePaths } from './paths';
import { FLOW_KEY, FLOW_OUTBOX_KEY, isRecord, readList, readStored, writeList, writeStored } from './storage';

export type FunnelData = Record<string, string | number | boolean | null | undefined>;

export interface FunnelStep {
  step: string;
  /** Milliseconds since the flow started. */
  t: number;
  d?: Record<string, string>;
  /** How many times in a row the step occurred, from 2 on. */
  n?: number;
}

export interface FunnelFlow {
  startedAt: number;
  updatedAt: number;
  source: string;
  horseId: string | null;
  steps: FunnelStep[];
  /** Summaries of the flows that this one replaced before they ended, oldest first. */
  earlier?: string[];
  end?: string;
}

export const MAX_STEPS = 25;
export const MAX_EARLIER = 3;
export const MAX_ENDED_FLOWS = 10;
export const MAX_VALUE_LENGTH = 200;
export const BACKGROUNDED = 'app_backgrounded';

const isStep = (value: unknown): value is FunnelStep =>
  isRecord(value) && typeof value.step === 'string' && typeof value.t === 'number';

export const isFlow = (value: unknown): value is FunnelFlow =>
  isRecord(value) &&
  typeof value.startedAt === 'number' &&
  typeof value.updatedAt === 'number' &&
  typeof value.source === 'string' &&
  (value.horseId === null || typeof value.horseId === 'string') &&
  Array.isArray(value.steps) &&
  value.steps.every(isStep) &&
  (value.earlier === undefined ||
    (Array.isArray(value.earlier) && value.earlier.every((item) => typeof item === 'string')));

export function readFlow(): FunnelFlow | undefined {
  const stored = readStored(FLOW_KEY);
  return isFlow(stored) ? stored : undefined;
}

export const writeFlow = (flow: FunnelFlow | undefined): void => writeStored(FLOW_KEY, flow);

export const readEndedFlows = (): FunnelFlow[] => readList(FLOW_OUTBOX_KEY, isFlow);

let externalUiOpen = false;

/** Set while a system window (a file dialog) is in front, so that it does not count as leaving. */
export function setFunnelExternalUi(open: boolean): void {
  externalUiOpen = open;
}

// "upload: confirmed after 42s": what a flow had reached when the next one replaced it.
function summarise(flow: FunnelFlow): string {
  const last = flow.steps.findLast((step) => step.step !== BACKGROUNDED);
  let label = 'nothing';
  if (last?.step === 'preanalysis_result') label = `pre-analysis ${last.d?.outcome ?? '?'}`;
  else if (last) label = last.step;
  return `${flow.source}: ${label} after ${Math.round((flow.updatedAt - flow.startedAt) / 1000)}s`;
}

export function startAnalysisFlow(source: string, horseId: string | null): void {
  const previous = readFlow();
  let earlier = previous?.earlier ?? [];
  if (previous && previous.steps.length > 0) earlier = [...earlier, summarise(previous)].slice(-MAX_EARLIER);
  const now = Date.now();
  const flow: FunnelFlow = { startedAt: now, updatedAt: now, source, horseId, steps: [] };
  if (earlier.length > 0) flow.earlier = earlier;
  writeFlow(flow);
}

// Step values leave the device, so paths and whatever else could name the user are replaced.
function stepData(data: FunnelData): Record<string, string> | undefined {
  const kept: Record<string, string> = {};
  for (const [name, value] of Object.entries(data)) {
    if (value === undefined || value === null || value === '') continue;
    kept[name] = redact(replacePaths(String(value)), MAX_VALUE_LENGTH);
  }
  return Object.keys(kept).length > 0 ? kept : undefined;
}

export function trackAnalysisFunnel(step: string, data: FunnelData = {}): void {
  if (step === BACKGROUNDED && externalUiOpen) return;
  const flow = readFlow();
  if (!flow) return;
  const now = Date.now();
  const last = flow.steps.at(-1);
  if (step === BACKGROUNDED && last?.step === BACKGROUNDED) {
    last.n = (last.n ?? 1) + 1;
  } else if (flow.steps.length >= MAX_STEPS) {
    return;
  } else {
    const d = stepData(data);
    flow.steps.push(d ? { step, t: now - flow.startedAt, d } : { step, t: now - flow.startedAt });
  }
  flow.updatedAt = now;
  writeFlow(flow);
}

/** Moves the current flow, ended for `reason` unless it already has an end, into the outbox. */
export function closeCurrentFlow(reason: string): void {
  const flow = readFlow();
  if (!flow) return;
  flow.end ??= reason;
  writeList(FLOW_OUTBOX_KEY, [...readEndedFlows(), flow], MAX_ENDED_FLOWS);
  writeFlow(undefined);
}

// A confirmed video is being sent: the upload ends the flow, unless it failed after the last
// confirmation.
function isBeingSent(flow: FunnelFlow): boolean {
  const names = flow.steps.map((step) => step.step);
  const confirmed = names.lastIndexOf('confirmed');
  return confirmed >= 0 && !names.slice(confirmed + 1).includes('upload_failed');
}

export function endAnalysisFlow(reason: string): void {
  if (reason === 'left') {
    const flow = readFlow();
    if (flow && isBeingSent(flow)) return;
  }
  if (reason === 'sent') trackAnalysisFunnel('sent');
  closeCurrentFlow(reason);
}
