// How one measurement moved between the earlier and the later analysis, and how its cells read.

import { roundHalfUp } from '$lib/gait/math';

export type MeasurementUnit = '°' | '%' | null;

export interface MeasurementChange {
  delta: number;
  significant: boolean;
}

/** The smallest change worth an arrow when a row names none. */
export function defaultThreshold(unit: MeasurementUnit): number {
  if (unit === '%') return 2;
  return unit === '°' ? 1 : 0;
}

/**
 * Null unless both values exist. A change of exactly zero is never significant, whatever the
 * threshold: with a threshold of 0 only a non-zero change earns an arrow, and "no change" reads "≈".
 */
export function measurementChange(
  earlier: number | null | undefined,
  later: number | null | undefined,
  unit: MeasurementUnit,
  threshold?: number,
): MeasurementChange | null {
  if (typeof earlier !== 'number' || typeof later !== 'number') return null;
  if (!Number.isFinite(earlier) || !Number.isFinite(later)) return null;
  const delta = later - earlier;
  const limit = threshold ?? defaultThreshold(unit);
  return { delta, significant: delta !== 0 && Math.abs(delta) >= limit };
}

/** One decimal, halves rounded up, as every derived number of the comparison is kept. */
export const roundOne = (value: number): number => roundHalfUp(value, 1);

export function formatValue(
  value: number | null | undefined,
  decimals: number,
  unit: MeasurementUnit,
): string {
  if (typeof value !== 'number' || !Number.isFinite(value)) return '—';
  return `${value.toFixed(decimals)}${unit ?? ''}`;
}

export interface ChangeCell {
  /** An arrow for a significant change, else "≈". */
  mark: '↓' | '↑' | '≈';
  /** |delta| with the row's decimals, and "°" for degree rows; empty for "≈". */
  amount: string;
}

export function changeCell(change: MeasurementChange, decimals: number, unit: MeasurementUnit): ChangeCell {
  if (!change.significant) return { mark: '≈', amount: '' };
  const amount = `${Math.abs(change.delta).toFixed(decimals)}${unit === '°' ? '°' : ''}`;
  return { mark: change.delta < 0 ? '↓' : '↑', amount };
}

export type ChangeTone = 'good' | 'bad' | 'muted';

/** A left–right difference that shrinks is good and one that grows bad; other changes are neutral. */
export function changeTone(change: MeasurementChange, difference: boolean): ChangeTone {
  if (!difference || !change.significant) return 'muted';
  return change.delta < 0 ? 'good' : 'bad';
}
