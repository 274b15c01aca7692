// API failures that the offline-capable data services pass on to their callers instead of
// answering from the offline copy: the account changed, or the backend refused or lacks the item.

import { isAccountChangedError } from '$lib/api/errors';

const SILENT_STATUSES = new Set([401, 403, 404]);

export function isSilentApiError(error: unknown): boolean {
  if (isAccountChangedError(error)) return true;
  const status = (error as { status?: unknown } | null | undefined)?.status;
  return typeof status === 'number' && SILENT_STATUSES.has(status);
}
