// The memory of subjects that have no picture, so that a list of picture-less horses does not send
// one request per horse. It lives for the page and in local storage across starts; a mark lasts six
// hours.

export const MISSING_IMAGES_KEY = 'pelmora-missing-images';
export const MISSING_MARK_MS = 6 * 60 * 60 * 1000;

let marks: Map<string, number> | null = null;

function read(): Map<string, number> {
  const now = Date.now();
  const loaded = new Map<string, number>();
  try {
    const stored = JSON.parse(localStorage.getItem(MISSING_IMAGES_KEY) ?? '{}') as unknown;
    if (typeof stored === 'object' && stored !== null && !Array.isArray(stored)) {
      for (const [key, until] of Object.entries(stored as Record<string, unknown>)) {
        if (typeof until === 'number' && Number.isFinite(until) && until > now) loaded.set(key, until);
      }
    }
  } catch {
    // Unreadable content counts as an empty memory.
  }
  return loaded;
}

const memory = (): Map<string, number> => (marks ??= read());

function write(): void {
  try {
    localStorage.setItem(MISSING_IMAGES_KEY, JSON.stringify(Object.fromEntries(memory())));
  } catch {
    // The memory is a saving of requests only; without storage it lasts for the page.
  }
}

/** Whether the subject counts as having no picture; an expired mark is forgotten (not written). */
export function isMarkedMissing(key: string): boolean {
  const until = memory().get(key);
  if (until === undefined) return false;
  if (until > Date.now()) return true;
  memory().delete(key);
  return false;
}

export function markMissing(key: string): void {
  memory().set(key, Date.now() + MISSING_MARK_MS);
  write();
}

export function clearMissing(key: string): void {
  if (memory().delete(key)) write();
}

/**
 * Applies several changes with one write: `present` subjects are forgotten, `absent` ones marked
 * unless a mark is already running (it keeps its time).
 */
export function noteSubjects(present: readonly string[], absent: readonly string[]): void {
  let changed = false;
  for (const key of present) changed = memory().delete(key) || changed;
  for (const key of absent) {
    if (isMarkedMissing(key)) continue;
    memory().set(key, Date.now() + MISSING_MARK_MS);
    changed = true;
  }
  if (changed) write();
}
