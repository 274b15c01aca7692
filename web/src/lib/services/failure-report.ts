// The one way the interface tells the user that something failed: the fixed console text with its
// cause, the translated text in an error toast and, where a failure must also reach the backend,
// a report sent once the toast is up. Failures the user need not see are only logged where they
// happen, and input the user has to correct is refused with a plain error toast.

import { toast, type ExternalToast } from 'svelte-sonner';
import { reportClientError, type ErrorReportDetails } from '$lib/services/error-reporter';

export interface FailureNotice {
  /** The fixed console text; the cause follows it when one is given. Nothing is logged without it. */
  log?: string;
  cause?: unknown;
  /** The toast's own options: a description, a duration, or the id of the toast it replaces. */
  toast?: ExternalToast;
  /** A report for the error endpoint; the toast never waits for it. */
  report?: ErrorReportDetails & { message: string };
}

/** Shows a failure whose text the caller has already translated (or took from the backend). */
export function notifyFailure(text: string, notice: FailureNotice = {}): void {
  const { log, toast: options, report } = notice;
  if (log !== undefined) {
    if ('cause' in notice) console.error(log, notice.cause);
    else console.error(log);
  }
  // Without options the toast gets its text alone, exactly as a direct call would give it.
  if (options) toast.error(text, options);
  else toast.error(text);
  if (report) {
    const { message, ...details } = report;
    void reportClientError(message, details);
  }
}
