// Lets a toast about one event be shown once within five minutes.

const WINDOW_MS = 300_000;
const seen = new Map<string, number>();

/** True the first time a key is seen within five minutes; always true for an empty key. */
export function shouldNotifyOnce(key: string): boolean {
  if (!key) return true;
  const now = Date.now();
  for (const [known, at] of seen) if (now - at > WINDOW_MS) seen.delete(known);
  if (seen.has(key)) return false;
  seen.set(key, now);
  return true;
}
