// Sends the interface's unexpected failures to the backend's error endpoint, redacted, with the
// last ten navigations. Reporting never fails and never retries: a report that cannot be sent is
// lost.

import { sendToBackend } from '$lib/api/backend';
import { createCorrelationId } from '$lib/api/correlation';
import { getDeviceInfo } from '$lib/api/device';
import { isPlainObject } from '$lib/api/errors';
import { takePendingNativeCrash } from '$lib/native/crash';
import { endpointForm, redact } from './redaction';

export { endpointForm, redact } from './redaction';

export interface ErrorReportDetails {
  /** Where the report comes from; "frontend" when absent. */
  source?: string;
  level?: 'error' | 'warning';
  stack?: string;
  /** The failed call as "METHOD /path". */
  endpoint?: string;
  correlationId?: string;
}

const MAX_BREADCRUMBS = 10;
const ignoredMessages = [
  'ResizeObserver loop completed with undelivered notifications',
  'ResizeObserver loop limit exceeded',
];

export const NATIVE_CRASH_MESSAGE =
  'The native core crashed during an earlier run and was recovered after a restart.';
export const NATIVE_CRASH_SOURCE = 'native-core';

const breadcrumbs: string[] = [];
let sending: Promise<void> | null = null;

/** Remembers a navigation for the next reports; the newest ten are kept. */
export function addNavigationBreadcrumb(text: string): void {
  breadcrumbs.push(redact(text.split(/[?#]/)[0] ?? '', 120));
  if (breadcrumbs.length > MAX_BREADCRUMBS) breadcrumbs.shift();
}

async function send(message: string, details: ErrorReportDetails): Promise<void> {
  try {
    const device = await getDeviceInfo();
    const correlationId = details.correlationId || createCorrelationId();
    const report: Record<string, unknown> = {
      source: redact(details.source || 'frontend', 50),
      level: details.level || 'error',
      message: redact(message, 500),
      stack: details.stack ? redact(details.stack, 4000) : undefined,
      endpoint: details.endpoint ? endpointForm(details.endpoint) : undefined,
      correlationId,
      appVersion: device.appVersion || undefined,
      platform: device.platform || undefined,
      osVersion: device.osVersion || undefined,
      breadcrumbs: [...breadcrumbs],
    };
    // The report carries the device itself, so the application headers stay out; the token is the
    // one held, since a report must neither wait for a refresh nor start one.
    await sendToBackend('/errors', {
      signing: 'held',
      method: 'POST',
      appHeaders: false,
      correlationId,
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(report),
    });
  } catch {
    // A report that cannot be sent is dropped.
  }
}

function start(message: string, details: ErrorReportDetails): Promise<void> {
  const running = send(message, details).finally(() => {
    if (sending === running) sending = null;
  });
  sending = running;
  return running;
}

/** Sends one report; while another is on its way this one is dropped. Never fails. */
export async function reportClientError(message: string, details: ErrorReportDetails = {}): Promise<void> {
  const trimmed = String(message).trim();
  if (sending || ignoredMessages.some((ignored) => trimmed.startsWith(ignored))) return;
  await start(message, details);
}

// A crash of the native core is handed out only once, so its report must not be dropped: it
// waits for the report on its way instead.
async function reportNativeCrash(location: unknown): Promise<void> {
  while (sending) await sending;
  await start(NATIVE_CRASH_MESSAGE, {
    source: NATIVE_CRASH_SOURCE,
    level: 'error',
    stack: typeof location === 'string' ? location : undefined,
  });
}

async function collectNativeCrash(): Promise<void> {
  try {
    const record = await takePendingNativeCrash();
    if (isPlainObject(record) && record.kind === 'native_panic') await reportNativeCrash(record.location);
  } catch {
    // Nothing to collect when the command fails.
  }
}

/** Reports uncaught errors and rejections of the page, and a pending native crash; answers a remover. */
export function installErrorReporter(): () => void {
  const onError = (event: ErrorEvent): void => {
    const error = event.error as { stack?: unknown } | null | undefined;
    void reportClientError(event.message, {
      stack: typeof error?.stack === 'string' ? error.stack : undefined,
    });
  };
  const onRejection = (event: PromiseRejectionEvent): void => {
    const reason: unknown = event.reason;
    if ((reason as { name?: unknown } | null)?.name === 'AbortError') return;
    if (reason instanceof Error) void reportClientError(reason.message, { stack: reason.stack });
    else if (typeof reason === 'string') void reportClientError(reason);
    else void reportClientError('Unhandled promise rejection');
  };
  window.addEventListener('error', onError);
  window.addEventListener('unhandledrejection', onRejection);
  void collectNativeCrash();
  return () => {
    window.removeEventListener('error', onError);
    window.removeEventListener('unhandledrejection', onRejection);
  };
}

/** Forgets breadcrumbs and the report on its way; for tests. */
export function resetErrorReporterForTests(): void {
  breadcrumbs.length = 0;
  sending = null;
}
