// A flag kept in local storage as the text "true". Storage that cannot be read counts as unset, and
// a failed write is ignored: the callers keep the flag in the preferences file as well.

export function isFlagStored(key: string): boolean {
  try {
    return localStorage.getItem(key) === 'true';
  } catch {
    return false;
  }
}

export function storeFlag(key: string): void {
  try {
    localStorage.setItem(key, 'true');
  } catch {
    // The preferences file still keeps it.
  }
}
