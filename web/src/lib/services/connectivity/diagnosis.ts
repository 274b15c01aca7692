// Why the backend cannot be reached, found out once: the device is offline, the network does not
// reach the internet, or the backend is down or slow.

import { API_BASE_URL, INTERNET_PROBE_URLS } from '$lib/config';
import { fetch } from '$lib/native/http';

export type ConnectionProblem = 'offline' | 'no-internet' | 'api-down' | 'api-slow';
export type HealthResult = 'ok' | 'error' | 'timeout';

export const API_HEALTH_TIMEOUT_MS = 10000;
export const INTERNET_PROBE_TIMEOUT_MS = 5000;

/** True when the system reports no network at all. */
export const deviceOffline = (): boolean => typeof navigator !== 'undefined' && navigator.onLine === false;

/** Asks the backend's health address; any answer below 500 (a 404 too) means it is reachable. */
export async function checkApi(limit = API_HEALTH_TIMEOUT_MS): Promise<HealthResult> {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), limit);
  try {
    const response = await fetch(`${API_BASE_URL}/health`, {
      method: 'GET',
      cache: 'no-store',
      signal: abort.signal,
    });
    return response.status >= 500 ? 'error' : 'ok';
  } catch {
    return abort.signal.aborted ? 'timeout' : 'error';
  } finally {
    clearTimeout(timer);
  }
}

/** True as soon as one of the public probes answers with any status; false when both fail. */
export async function internetWorks(limit = INTERNET_PROBE_TIMEOUT_MS): Promise<boolean> {
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), limit);
  try {
    await Promise.any(INTERNET_PROBE_URLS.map((url) => fetch(url, { method: 'HEAD', signal: abort.signal })));
    return true;
  } catch {
    return false;
  } finally {
    clearTimeout(timer);
    // The probe that lost the race is not needed any more.
    abort.abort();
  }
}

/** The problem behind a failed health check. */
export async function explainApiFailure(
  result: HealthResult,
  limit = INTERNET_PROBE_TIMEOUT_MS,
): Promise<ConnectionProblem> {
  if (deviceOffline()) return 'offline';
  if (await internetWorks(limit)) return result === 'timeout' ? 'api-slow' : 'api-down';
  return 'no-internet';
}

/** The problem that keeps the backend out of reach, or null when it answers. */
export async function diagnoseConnection(
  healthLimit = API_HEALTH_TIMEOUT_MS,
  probeLimit = INTERNET_PROBE_TIMEOUT_MS,
): Promise<ConnectionProblem | null> {
  if (deviceOffline()) return 'offline';
  const result = await checkApi(healthLimit);
  if (result === 'ok') return null;
  return explainApiFailure(result, probeLimit);
}
