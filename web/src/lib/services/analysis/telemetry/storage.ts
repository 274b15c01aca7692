// The funnel keeps everything in the web view's local storage, so that an attempt survives closing
// the application. Storage is a convenience here: a key that is absent, does not parse or has the
// wrong shape reads as nothing, and a failing storage is ignored.

export const FLOW_KEY = 'pelmora-analysis-flow';
export const FLOW_OUTBOX_KEY = 'pelmora-analysis-flow-outbox';
export const QUIZ_OUTBOX_KEY = 'pelmora-analysis-quiz-outbox';
export const MODEL_FAILURE_OUTBOX_KEY = 'pelmora-model-failure-outbox';

export function readStored(key: string): unknown {
  try {
    const text = localStorage.getItem(key);
    return text === null ? undefined : (JSON.parse(text) as unknown);
  } catch {
    return undefined;
  }
}

/** Stores the value as JSON; undefined removes the key. */
export function writeStored(key: string, value: unknown): void {
  try {
    if (value === undefined) localStorage.removeItem(key);
    else localStorage.setItem(key, JSON.stringify(value));
  } catch {
    // Telemetry never disturbs the user: a full or refused storage loses the item.
  }
}

/** The stored list under `key`, keeping only the entries that `accept` recognises. */
export function readList<T>(key: string, accept: (item: unknown) => item is T): T[] {
  const stored = readStored(key);
  return Array.isArray(stored) ? stored.filter(accept) : [];
}

/** Stores the list, keeping its newest `bound` entries; an empty list removes the key. */
export function writeList(key: string, items: unknown[], bound = Infinity): void {
  const kept = items.slice(Math.max(0, items.length - bound));
  writeStored(key, kept.length > 0 ? kept : undefined);
}

export const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
