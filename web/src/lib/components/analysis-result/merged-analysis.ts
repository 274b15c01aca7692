// The one record that every card and chart of the result page reads: the analysis record merged
// with its result document, with the status derived from both.

import { hasMissingSide, hasTooFewSteps, stepCounts } from '$lib/gait/steps';
import type { Foot } from '$lib/services/analysis';

export type AnalysisRecord = Record<string, unknown> & {
  analysisId: string;
  horseId?: string;
  status?: string;
  resultVersion?: number;
  jsonFilePath?: string | null;
};
export type ResultDocument = Record<string, unknown>;

export type MergedAnalysis = Record<string, unknown> & {
  id: string;
  analysisId: string;
  horseId?: string;
  userId?: string;
  createdAt?: string;
  status: string;
  analysisWarning?: unknown;
  errorMessage?: unknown;
  resultVersion?: number;
  fps?: number;
  steps?: unknown;
  gait?: string;
  direction?: string;
};

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const textOf = (value: unknown): string => (typeof value === 'string' ? value : '');

type StepList = { maxAngle?: unknown; frame?: unknown }[];

const listOf = (holder: unknown, name: string): StepList => {
  const list = isRecord(holder) ? holder[name] : undefined;
  return Array.isArray(list) ? (list as StepList) : [];
};

/** Adds `angles` and `angleFrames` per foot when the result only has the per-step leg lists. */
export function withLegAngleLists(result: ResultDocument): ResultDocument {
  if ('angles' in result || (!('frontLegAngles' in result) && !('rearLegAngles' in result))) return result;
  const lists: Record<Foot, StepList> = {
    rightfront: listOf(result.frontLegAngles, 'rightFrontFoot'),
    leftfront: listOf(result.frontLegAngles, 'leftFrontFoot'),
    righthind: listOf(result.rearLegAngles, 'rightHindFoot'),
    lefthind: listOf(result.rearLegAngles, 'leftHindFoot'),
  };
  const pick = (field: 'maxAngle' | 'frame') =>
    Object.fromEntries(
      Object.entries(lists).map(([foot, steps]) => [foot, steps.map((step) => step[field])]),
    );
  return { ...result, angles: pick('maxAngle'), angleFrames: pick('frame') };
}

/** The shown status: a failed or warning state stays; otherwise the step counts may lower it. */
export function deriveStatus(record: AnalysisRecord, result: ResultDocument | null): string {
  const status = textOf(record.status) || textOf(result?.status);
  if (status === 'failed' || status === 'warning') return status;
  const counts = isRecord(result) ? stepCounts(result.steps) : null;
  if (counts && hasMissingSide(counts)) return 'failed';
  if (counts && hasTooFewSteps(result?.steps)) return 'warning';
  return status || 'completed';
}

// The record's own fields that a result document must never override.
const RECORD_FIELDS = ['analysisId', 'horseId', 'createdAt', 'direction', 'gait'] as const;

export function mergeAnalysis(record: AnalysisRecord, result: ResultDocument | null): MergedAnalysis {
  const kept = Object.fromEntries(
    RECORD_FIELDS.filter((field) => field in record).map((field) => [field, record[field]]),
  );
  return {
    ...record,
    id: record.analysisId,
    ...(result ?? {}),
    ...kept,
    status: deriveStatus(record, result),
    analysisWarning: record.analysisWarning || result?.analysisWarning,
    errorMessage: record.errorMessage || result?.errorMessage,
  };
}

/** Failed: the status says so, or a step count is 0. */
export function isFailedAnalysis(analysis: MergedAnalysis): boolean {
  return analysis.status === 'failed' || !!stepCounts(analysis.steps)?.includes(0);
}
