// Version texts of the backend's pose model ("v2.3.1-beta"), as calibration rules bound them.

/**
 * The dotted numbers of a version text: trimmed, one leading "v" dropped, cut at the first "-" or
 * "+", and read up to the first part that is not all digits. Null when no number is found.
 */
export function parseModelVersion(text: unknown): number[] | null {
  if (typeof text !== 'string') return null;
  const core = text.trim().replace(/^[vV]/, '').split(/[-+]/, 1)[0] ?? '';
  const parts: number[] = [];
  for (const part of core.split('.')) {
    if (!/^\d+$/.test(part)) break;
    parts.push(Number(part));
  }
  return parts.length > 0 ? parts : null;
}

/** Compares part by part, a missing part counting as 0: negative, zero or positive. */
export function compareModelVersions(a: readonly number[], b: readonly number[]): number {
  for (let i = 0; i < Math.max(a.length, b.length); i++) {
    const difference = (a[i] ?? 0) - (b[i] ?? 0);
    if (difference !== 0) return difference;
  }
  return 0;
}

/**
 * True when the version lies in [from, to). A bound that is absent does not limit; a missing
 * version passes only where neither bound is given.
 */
export function versionInBounds(
  version: readonly number[] | null,
  from: string | null | undefined,
  to: string | null | undefined,
): boolean {
  if (from !== null && from !== undefined) {
    if (version === null || compareModelVersions(version, parseModelVersion(from) ?? []) < 0) return false;
  }
  if (to !== null && to !== undefined) {
    if (version === null || compareModelVersions(version, parseModelVersion(to) ?? []) >= 0) return false;
  }
  return true;
}
