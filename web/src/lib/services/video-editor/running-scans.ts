// Scans of whole videos that are still running, by path. An editor opened again on a file whose scan
// runs joins it instead of starting a second one; an entry goes when its scan settles.

import type { ValidationReport } from '$lib/precheck/types';

export type ScanListener = (percent: number) => void;

export interface RunningScan {
  promise: Promise<ValidationReport>;
  /** 0 to 100. */
  progress: number;
  listeners: Set<ScanListener>;
}

export const runningScans = new Map<string, RunningScan>();

export interface JoinedScan {
  promise: Promise<ValidationReport>;
  /** The progress the scan had reached when this editor joined it. */
  joinedAt: number;
  leave(): void;
}

/**
 * Joins the scan of `path`, starting it with `start` when none runs. `listener` hears the scan's
 * progress in percent until the scan settles or `leave` is called.
 */
export function joinScan(
  path: string,
  listener: ScanListener,
  start: (onProgress: ScanListener) => Promise<ValidationReport>,
): JoinedScan {
  let scan = runningScans.get(path);
  if (!scan) {
    const entry: RunningScan = { promise: Promise.resolve(null as never), progress: 0, listeners: new Set() };
    entry.promise = start((percent) => {
      entry.progress = percent;
      for (const heard of [...entry.listeners]) heard(percent);
    }).finally(() => {
      if (runningScans.get(path) === entry) runningScans.delete(path);
    });
    runningScans.set(path, entry);
    scan = entry;
  }
  const joined = scan;
  joined.listeners.add(listener);
  return {
    promise: joined.promise,
    joinedAt: joined.progress,
    leave: () => joined.listeners.delete(listener),
  };
}

/** The scan's share of the preparation bar (0 to 60 %), counted from where this editor joined. */
export function joinedBarPercent(progress: number, joinedAt: number): number {
  if (joinedAt >= 100) return 60;
  return Math.max(0, ((progress - joinedAt) / (100 - joinedAt)) * 60);
}

/** One animation frame of the bar toward its target: at least 1 point and 15 % of the gap, never back. */
export function stepBar(shown: number, target: number): number {
  if (target <= shown) return shown;
  return Math.min(target, shown + Math.max(1, (target - shown) * 0.15));
}
