export type AnomalyLevel = 'none' | 'watch' | 'detected';

const LEVELS: readonly string[] = ['none', 'watch', 'detected'];

/** The number of anomalies of a record: a number, or a numeric text, else 0. */
export function anomalyCount(anomalies: number | string | null | undefined): number {
  const count = typeof anomalies === 'string' && anomalies.trim() !== '' ? Number(anomalies) : anomalies;
  return typeof count === 'number' && Number.isFinite(count) ? count : 0;
}

/** The record's own level when it names one, else "detected" for any anomaly and "none" without. */
export function anomalyLevel(
  anomalies: number | string | null | undefined,
  level?: string | null,
): AnomalyLevel {
  if (level && LEVELS.includes(level)) return level as AnomalyLevel;
  return anomalyCount(anomalies) > 0 ? 'detected' : 'none';
}
