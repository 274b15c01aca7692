// Client performance telemetry: launch, first-screen, route-change and long-task timings, kept in
// a small bounded buffer and sent in batches to the backend by a signed-in user. Sending never
// disturbs the user: a batch that fails waits for the next scheduled flush, and a long time
// without sending drops the oldest timings instead of growing.

import { sendToBackend } from '$lib/api/backend';
import { backendWiring } from '$lib/api/backend-wiring';
import { createCorrelationId } from '$lib/api/correlation';
import { getDeviceInfo } from '$lib/api/device';

export type MetricName =
  | 'app_launch_cold_ms'
  | 'app_launch_warm_ms'
  | 'first_usable_screen_ms'
  | 'route_transition_ms'
  | 'long_task_ms';

export type NetworkClass = 'offline' | 'slow-2g' | '2g' | '3g' | '4g' | 'unknown';

export interface MetricEvent {
  name: MetricName;
  value: number;
  route?: string;
  networkClass: NetworkClass;
}

export const TELEMETRY_ENDPOINT = '/telemetry/client';
export const BUFFER_CAPACITY = 100;
export const BATCH_SIZE = 25;
export const FLUSH_INTERVAL_MS = 15_000;
export const MAX_ROUTE_LENGTH = 100;
export const SESSION_KEY = 'pelmora_performance_session';

const EFFECTIVE_TYPES: readonly NetworkClass[] = ['slow-2g', '2g', '3g', '4g'];

let buffer: MetricEvent[] = [];
let flushing = false;

/** A path as the metrics name it: no query, lower case, identifiers masked, at most 100 characters. */
export function normalizeMetricRoute(path: string): string {
  return path
    .split(/[?#]/)[0]!
    .toLowerCase()
    .replace(/[0-9a-f]{8}-[0-9a-f-]{27,}/g, ':id')
    .replace(/\/\d+(?=\/|$)/g, '/:id')
    .slice(0, MAX_ROUTE_LENGTH);
}

interface NetworkInformation {
  effectiveType?: string;
}

/** The class of the network as the browser reports it; the desktop web view usually says "unknown". */
export function getNetworkClass(): NetworkClass {
  if (typeof navigator === 'undefined' || !navigator.onLine) return 'offline';
  const connection = (navigator as Navigator & { connection?: NetworkInformation }).connection;
  const type = connection?.effectiveType?.toLowerCase();
  return EFFECTIVE_TYPES.find((known) => known === type) ?? 'unknown';
}

/** Buffers one timing; a value that is negative or not finite is ignored. */
export function recordPerformanceMetric(name: MetricName, value: number, path?: string): void {
  if (!Number.isFinite(value) || value < 0) return;
  const event: MetricEvent = { name, value: Math.round(value * 100) / 100, networkClass: getNetworkClass() };
  if (path !== undefined) event.route = normalizeMetricRoute(path);
  buffer.push(event);
  if (buffer.length > BUFFER_CAPACITY) buffer.splice(0, buffer.length - BUFFER_CAPACITY);
  if (buffer.length >= BATCH_SIZE) void flushPerformanceMetrics();
}

async function send(events: MetricEvent[]): Promise<void> {
  const device = await getDeviceInfo();
  const body = {
    release: device.appVersion || 'unknown',
    platform: device.platform || 'unknown',
    osVersion: device.osVersion || undefined,
    events,
  };
  // The timings go with the token held right now: a batch must neither wait for a refresh nor
  // start one, and it carries the device itself, so the application headers stay out.
  const response = await sendToBackend(TELEMETRY_ENDPOINT, {
    signing: 'held',
    method: 'POST',
    appHeaders: false,
    correlationId: createCorrelationId(),
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  });
  if (!response.ok) throw new Error(`Telemetry rejected with status ${response.status}`);
}

/** Sends the oldest 25 timings when signed in; a failed batch goes back to the front. */
export async function flushPerformanceMetrics(): Promise<void> {
  if (flushing || buffer.length === 0) return;
  // Signed out, the timings wait in the buffer for the next flush after sign-in.
  if (!backendWiring().tokens.held()) return;
  flushing = true;
  const taken = buffer.splice(0, BATCH_SIZE);
  try {
    await send(taken);
  } catch {
    // Timings recorded meanwhile stay behind the returned ones, and the newest are the ones
    // dropped: order is kept and the buffer stays bounded.
    buffer = [...taken, ...buffer].slice(0, BUFFER_CAPACITY);
  } finally {
    flushing = false;
  }
}

function observeLongTasks(): (() => void) | null {
  if (typeof PerformanceObserver === 'undefined') return null;
  if (!PerformanceObserver.supportedEntryTypes?.includes('longtask')) return null;
  try {
    const observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        recordPerformanceMetric('long_task_ms', entry.duration, location.pathname);
      }
    });
    // Buffered: tasks that blocked the start before the observer existed count as well.
    observer.observe({ type: 'longtask', buffered: true });
    return () => observer.disconnect();
  } catch {
    return null;
  }
}

function readLaunchKind(): MetricName {
  try {
    const before = sessionStorage.getItem(SESSION_KEY);
    sessionStorage.setItem(SESSION_KEY, '1');
    return before === '1' ? 'app_launch_warm_ms' : 'app_launch_cold_ms';
  } catch {
    return 'app_launch_cold_ms';
  }
}

/** Records the launch and starts observing and sending; answers the function that stops it. */
export function startPerformanceTelemetry(): () => void {
  if (typeof window === 'undefined' || typeof document === 'undefined') return () => {};
  recordPerformanceMetric(readLaunchKind(), performance.now());
  const stopObserving = observeLongTasks();
  const flush = (): void => void flushPerformanceMetrics();
  const onVisibility = (): void => {
    if (document.visibilityState === 'hidden') flush();
  };
  document.addEventListener('visibilitychange', onVisibility);
  window.addEventListener('pagehide', flush);
  const timer = setInterval(flush, FLUSH_INTERVAL_MS);
  return () => {
    stopObserving?.();
    document.removeEventListener('visibilitychange', onVisibility);
    window.removeEventListener('pagehide', flush);
    clearInterval(timer);
    flush();
  };
}

/** The buffered timings, oldest first; for tests. */
export const bufferedMetricsForTests = (): readonly MetricEvent[] => [...buffer];

/** Empties the buffer; for tests. */
export function resetPerformanceTelemetryForTests(): void {
  buffer = [];
  flushing = false;
}
