// One analysis as the comparison page reads it: the record merged over its result, its findings,
// and the numbers the measurement tables show, each rounded to one decimal.

import { headWitherSummary } from '$lib/gait/front-head';
import { angleStats, headWitherAngleSeries, type AngleStats } from '$lib/gait/head-wither';
import { buildInsightInput, buildInsights, type Insights } from '$lib/gait/insights';
import { jointComparison, type JointComparison } from '$lib/gait/joint-comparison';
import { isFiniteNumber as isNumber, mean, populationStdDev } from '$lib/gait/math';
import { meanMaxAngle } from '$lib/gait/reach';
import { anomalyAngleDifference, anomalySymmetryIndex } from '$lib/gait/thresholds';
import type { GaitAnalysis } from '$lib/gait/types';
import { getAnalysis } from '$lib/services/analysis/listing/record';
import { fetchAnalysisResult } from '$lib/services/analysis/listing/downloads';
import { roundOne } from './measurement-change';

export interface LegStats {
  mean: number;
  rom: number;
  count: number;
}

export interface NoseStats {
  mean: number;
  min: number;
  max: number;
  stdDev: number;
}

export type ConditionName = 'surface' | 'warmUp' | 'shoeing' | 'nerveBlock' | 'flexionTest';
export const CONDITION_NAMES: readonly ConditionName[] = [
  'surface',
  'warmUp',
  'shoeing',
  'nerveBlock',
  'flexionTest',
];

export interface ComparisonEntry {
  id: string;
  resultVersion: number;
  date: string;
  gait: string | null;
  direction: string | null;
  fps: number | null;
  videoQuality: string | null;
  insights: Insights;
  hasWarning: boolean;
  lowQuality: boolean;
  headWitherStats: AngleStats | null;
  headWitherLeftMean: number | null;
  headWitherRightMean: number | null;
  headWitherAsymmetry: number | null;
  headWitherRangePct: number | null;
  headNoseStats: NoseStats | null;
  frontLeft: LegStats | null;
  frontRight: LegStats | null;
  hindLeft: LegStats | null;
  hindRight: LegStats | null;
  gaitMetrics: {
    rhythmRegularity: number | null;
    diagonalSyncRatio: number | null;
    lateralAsyncRatio: number | null;
  };
  joints: JointComparison;
  conditions: Record<ConditionName, string | boolean | null>;
}

type Fields = Record<string, unknown>;

const numberOrNull = (value: unknown) => (isNumber(value) ? value : null);
const roundOrNull = (value: number | null | undefined) => (isNumber(value) ? roundOne(value) : null);
const fieldsOf = (value: unknown): Fields =>
  value && typeof value === 'object' && !Array.isArray(value) ? (value as Fields) : {};

/**
 * The result's fields with the record's over them; the date, direction and gait always come from
 * the record, the status and warning from the record when it has them.
 */
export function mergeAnalysis(record: Fields, result: unknown): Fields {
  const data = fieldsOf(result);
  const merged: Fields = { ...data, ...record };
  for (const name of ['createdAt', 'direction', 'gait']) merged[name] = record[name];
  for (const name of ['status', 'analysisWarning'])
    merged[name] = record[name] !== undefined && record[name] !== null ? record[name] : data[name];
  return merged;
}

function legStats(steps: unknown): LegStats | null {
  const list = Array.isArray(steps) ? (steps as ({ maxAngle?: unknown } | null)[]) : [];
  const average = meanMaxAngle(list as never);
  if (average === null) return null;
  const values = list.map((step) => step?.maxAngle).filter(isNumber);
  return {
    mean: roundOne(average),
    rom: roundOne(Math.max(...values) - Math.min(...values)),
    count: values.length,
  };
}

function noseStats(angles: unknown): NoseStats | null {
  const values = (Array.isArray(angles) ? angles : []).map((item) => fieldsOf(item).angle).filter(isNumber);
  if (values.length === 0) return null;
  return {
    mean: roundOne(mean(values)),
    min: roundOne(Math.min(...values)),
    max: roundOne(Math.max(...values)),
    stdDev: roundOne(populationStdDev(values)),
  };
}

function headStats(analysis: GaitAnalysis, result: Fields): AngleStats | null {
  const series = headWitherAngleSeries(null, null, analysis.chartData, analysis.passes);
  const fromSeries = series.length > 0 ? angleStats(series) : null;
  if (fromSeries) return fromSeries;
  const charts = fieldsOf(result.chartData);
  return (
    (charts.headWitherStats as AngleStats | undefined) ??
    (result.headWitherStats as AngleStats | undefined) ??
    null
  );
}

export function comparisonEntry(id: string, record: Fields, result: unknown): ComparisonEntry {
  const merged = mergeAnalysis(record, result);
  const analysis = merged as GaitAnalysis;
  const data = fieldsOf(result);
  const summary = headWitherSummary(analysis);
  const anomaly = (analysis.anomalies ?? []).find(
    (item) => item?.anomalyType === 'head_wither_angle_asymmetry',
  );
  const front = fieldsOf(merged.frontLegAngles);
  const rear = fieldsOf(merged.rearLegAngles);
  const metrics = fieldsOf(merged.gaitMetrics);
  const quality = fieldsOf(fieldsOf(merged.qualityScores).videoQuality);
  const input = buildInsightInput(analysis, null);
  const conditions = Object.fromEntries(
    CONDITION_NAMES.map((name) => [name, (merged[name] as string | boolean | undefined) ?? null]),
  ) as ComparisonEntry['conditions'];
  return {
    id,
    resultVersion: numberOrNull(record.resultVersion) ?? 0,
    date: typeof record.createdAt === 'string' ? record.createdAt : '',
    gait: typeof merged.gait === 'string' ? merged.gait : null,
    direction: typeof merged.direction === 'string' ? merged.direction : null,
    fps: numberOrNull(merged.fps),
    videoQuality: typeof quality.label === 'string' ? quality.label : null,
    insights: buildInsights(input),
    hasWarning: input.hasWarning,
    lowQuality:
      fieldsOf(fieldsOf(merged.qualityScores).videoQuality).label === 'poor' ||
      fieldsOf(fieldsOf(merged.qualityScores).analysisQuality).label === 'poor',
    headWitherStats: headStats(analysis, data),
    headWitherLeftMean: roundOrNull(summary.leftStanceMean),
    headWitherRightMean: roundOrNull(summary.rightStanceMean),
    headWitherAsymmetry: roundOrNull(summary.angleDiff ?? anomalyAngleDifference(anomaly?.details)),
    headWitherRangePct: roundOrNull(summary.rangePct ?? anomalySymmetryIndex(anomaly?.details)),
    headNoseStats: noseStats(merged.headNoseAngles),
    frontLeft: legStats(front.leftFrontFoot),
    frontRight: legStats(front.rightFrontFoot),
    hindLeft: legStats(rear.leftHindFoot),
    hindRight: legStats(rear.rightHindFoot),
    gaitMetrics: {
      rhythmRegularity: numberOrNull(metrics.rhythmRegularity),
      diagonalSyncRatio: numberOrNull(metrics.diagonalSyncRatio),
      lateralAsyncRatio: numberOrNull(metrics.lateralAsyncRatio),
    },
    joints: jointComparison(analysis),
    conditions,
  };
}

/** The record without cache and its result; a missing result leaves only the record's data. */
export async function buildComparisonEntry(id: string): Promise<ComparisonEntry> {
  const record = await getAnalysis(id, false);
  const version = isNumber(record.resultVersion) ? record.resultVersion : 0;
  const result = await fetchAnalysisResult(id, version);
  return comparisonEntry(id, record, result);
}
