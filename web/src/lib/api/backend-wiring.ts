// What the backend door needs from the layers built on it: the session's tokens and the error
// reporter. Both live in services, which import api, so api cannot import them; the composition
// root hands them in at start-up instead. Until then the door behaves as if nobody were signed in
// and drops failure reports.

/** Where the door takes the bearer token from. */
export interface TokenSource {
  /** A usable access token (refreshed first when needed), or null; may fail when the account changed. */
  valid(): Promise<string | null>;
  /** The token held in memory right now, or null; never refreshed and never waited for. */
  held(): string | null;
  /** A new access token after the backend refused one; null when nothing can refresh it. */
  refresh(): Promise<string | null>;
}

export interface FailureReportDetails {
  /** The failed call as "METHOD /path". */
  endpoint: string;
  level: 'error' | 'warning';
  correlationId: string;
}

/** Sends one failure report; never fails. */
export type FailureReporter = (message: string, details: FailureReportDetails) => Promise<void>;

export interface BackendWiring {
  tokens: TokenSource;
  reportFailure: FailureReporter;
}

const unwired: BackendWiring = {
  tokens: {
    valid: () => Promise.resolve(null),
    held: () => null,
    refresh: () => Promise.resolve(null),
  },
  reportFailure: () => Promise.resolve(),
};

let wiring: BackendWiring = unwired;

/** Called once by the composition root, before anything calls the backend. */
export function wireBackendDoor(next: BackendWiring): void {
  wiring = next;
}

/** Back to the signed-out state without reports; for tests. */
export function unwireBackendDoor(): void {
  wiring = unwired;
}

export const backendWiring = (): BackendWiring => wiring;
