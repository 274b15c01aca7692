// Which failures of a queued change are final. A change the backend refuses for good is dropped;
// anything else (offline, server errors, a refused token, throttling) keeps it for the next replay.

const statusInMessage = /(?:api error|status|server error)\s+(\d{3})/i;

/** The error's `status`, else the status named in its message ("API error 404 ..."), else null. */
export function errorStatus(error: unknown): number | null {
  if (typeof error === 'object' && error !== null) {
    const status = (error as { status?: unknown }).status;
    if (typeof status === 'number' && Number.isFinite(status)) return status;
  }
  const message = error instanceof Error ? error.message : typeof error === 'string' ? error : '';
  const found = statusInMessage.exec(message);
  return found ? Number(found[1]) : null;
}

const RETRYABLE_CLIENT_STATUSES = [401, 408, 425, 429];

export function isPermanentClientError(error: unknown): boolean {
  const status = errorStatus(error);
  return status !== null && status >= 400 && status <= 499 && !RETRYABLE_CLIENT_STATUSES.includes(status);
}

export const errorMessage = (error: unknown): string =>
  error instanceof Error ? error.message : typeof error === 'string' ? error : 'Unknown error';
