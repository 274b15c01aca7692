// Building blocks of the insight texts: translation keys (checked against the English
// dictionary, so that no line can name a text that does not exist), lines and parameters.

import type englishDetails from '$lib/i18n/dictionaries/en/analysis-details';
import { legKey } from '../levels';
import type { InsightAreaName, InsightLine, InsightParam, Pair, Severity, Side } from '../types';

type Leaves<T> = {
  [K in keyof T & string]: T[K] extends string ? K : `${K}.${Leaves<T[K]>}`;
}[keyof T & string];

/** A key below `analysisDetails.insights`, as the English dictionary defines it. */
export type InsightKeyPath = Leaves<(typeof englishDetails)['analysisDetails']['insights']>;

export const INSIGHT_KEY_PREFIX = 'analysisDetails.insights';

export function insightKey(path: InsightKeyPath): string {
  return `${INSIGHT_KEY_PREFIX}.${path}`;
}

/** A parameter that the renderer translates. */
export function keyParam(path: InsightKeyPath): { key: string } {
  return { key: insightKey(path) };
}

export function legParam(side: Side, pair: Pair): { key: string } {
  return keyParam(`legs.${legKey(side, pair)}`);
}

/** The names of some result areas, joined as a list by the renderer. */
export function areasParam(areas: readonly InsightAreaName[]): { keys: string[] } {
  return { keys: areas.map((area) => insightKey(`areas.${area}`)) };
}

export interface LineOptions {
  severity?: Severity;
  detail?: boolean;
  neutral?: boolean;
}

export function line(
  path: InsightKeyPath,
  params?: Record<string, InsightParam>,
  options: LineOptions = {},
): InsightLine {
  return { key: insightKey(path), ...(params ? { params } : {}), ...options };
}

/** A supporting line that the renderer attaches to the line before it. */
export function detail(path: InsightKeyPath, params?: Record<string, InsightParam>): InsightLine {
  return line(path, params, { detail: true });
}

/**
 * The level as the texts show it: `mild` reads as `moderate`, anything that is not a finding as
 * `none`.
 */
export function displayLevel(level: unknown): 'none' | 'moderate' | 'severe' {
  if (level === 'mild' || level === 'moderate') return 'moderate';
  return level === 'severe' ? 'severe' : 'none';
}

/**
 * A stable choice among three wordings, so that the same analysis always reads the same: a 31-based
 * hash of the text, modulo 2^32, picks the variant.
 */
export function textHash(text: string): number {
  let hash = 0;
  for (let i = 0; i < text.length; i++) hash = (hash * 31 + text.charCodeAt(i)) >>> 0;
  return hash;
}

export function pickVariant<T>(variants: readonly [T, T, T], text: string): T {
  return variants[textHash(text) % 3]!;
}
