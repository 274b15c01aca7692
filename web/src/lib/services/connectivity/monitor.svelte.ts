// The connectivity monitor: checks on a schedule and on system events whether the backend can be
// reached, holds the answer for the banners and services, tolerates a single failed check, and
// tells listeners when the backend is back so that queued work goes out.

import {
  checkApi,
  deviceOffline,
  explainApiFailure,
  INTERNET_PROBE_TIMEOUT_MS,
  type ConnectionProblem,
  type HealthResult,
} from './diagnosis';

export interface ConnectivityProbes {
  deviceOffline: () => boolean;
  checkApi: () => Promise<HealthResult>;
  explainApiFailure: (result: HealthResult, limit: number) => Promise<ConnectionProblem>;
}

export type ReconnectListener = () => unknown;

const START_CHECKS_MS = [1000, 3000, 8000, 20000];
const INTERVAL_MS = 30000;
const RETRY_MS = 3000;
// After sleep or a long time in the background the network may take a while to wake up; its first
// failures do not count for this long.
const GRACE_MS = 10000;
const CHECK_AFTER_VISIBLE_MS = 1500;
// One failed check is tolerated; the second in a row takes the monitor offline.
const FAILURES_TO_GO_OFFLINE = 2;

export class ConnectivityMonitor {
  #isOnline = $state(true);
  #problem = $state<ConnectionProblem | null>(null);
  #lastChecked = $state(Date.now());
  #isChecking = $state(false);

  #failures = 0;
  #graceEndsAt = 0;
  #retry: ReturnType<typeof setTimeout> | undefined;
  #wasOffline = false;
  #listeners: ReconnectListener[] = [];
  #stop: (() => void) | null = null;
  readonly #probes: ConnectivityProbes;

  constructor(probes: ConnectivityProbes = { deviceOffline, checkApi: () => checkApi(), explainApiFailure }) {
    this.#probes = probes;
  }

  /** The backend is taken as reachable. */
  get isOnline(): boolean {
    return this.#isOnline;
  }

  /** Why the backend is not reachable; null while it is. */
  get problem(): ConnectionProblem | null {
    return this.#problem;
  }

  /** When the last check ended (ms since the epoch). */
  get lastChecked(): number {
    return this.#lastChecked;
  }

  get isChecking(): boolean {
    return this.#isChecking;
  }

  /** Runs one check now; a check already running stands for this one. */
  async checkConnection(): Promise<void> {
    if (this.#isChecking) return;
    this.#isChecking = true;
    const wasOnline = this.#isOnline;
    try {
      if (this.#probes.deviceOffline()) {
        this.#countFailure('offline');
      } else {
        const result = await this.#probes.checkApi();
        if (result === 'ok') {
          this.#isOnline = true;
          this.#problem = null;
          this.#failures = 0;
        } else {
          this.#countFailure(await this.#probes.explainApiFailure(result, INTERNET_PROBE_TIMEOUT_MS));
        }
      }
    } catch (error) {
      console.warn('Connectivity check failed:', error);
      this.#countFailure('no-internet');
    } finally {
      this.#lastChecked = Date.now();
      this.#isChecking = false;
      if (this.#isOnline && (this.#wasOffline || !wasOnline)) {
        this.#wasOffline = false;
        this.#notifyReconnect();
      }
      if (!this.#isOnline) this.#wasOffline = true;
    }
  }

  /** Adds a listener for the backend becoming reachable again; answers its remover. */
  onReconnect(listener: ReconnectListener): () => void {
    this.#listeners.push(listener);
    return () => {
      this.#listeners = this.#listeners.filter((other) => other !== listener);
    };
  }

  /** Starts the schedule and the system-event checks; answers the function that stops them. */
  init(): () => void {
    if (typeof window === 'undefined') return () => {};
    this.#stop?.();

    const check = (): void => void this.checkConnection();
    check();
    const startChecks = START_CHECKS_MS.map((delay) => setTimeout(check, delay));
    let afterVisible: ReturnType<typeof setTimeout> | undefined;
    const onVisibility = (): void => {
      if (document.visibilityState !== 'visible') return;
      this.#graceEndsAt = Date.now() + GRACE_MS;
      this.#failures = 0;
      clearTimeout(afterVisible);
      afterVisible = setTimeout(check, CHECK_AFTER_VISIBLE_MS);
    };
    window.addEventListener('online', check);
    window.addEventListener('offline', check);
    document.addEventListener('visibilitychange', onVisibility);
    const interval = setInterval(check, INTERVAL_MS);

    const stop = (): void => {
      for (const timer of startChecks) clearTimeout(timer);
      clearTimeout(afterVisible);
      clearTimeout(this.#retry);
      this.#retry = undefined;
      clearInterval(interval);
      window.removeEventListener('online', check);
      window.removeEventListener('offline', check);
      document.removeEventListener('visibilitychange', onVisibility);
      if (this.#stop === stop) this.#stop = null;
    };
    this.#stop = stop;
    return stop;
  }

  #countFailure(problem: ConnectionProblem): void {
    this.#failures += 1;
    const now = Date.now();
    const inGrace = now < this.#graceEndsAt;
    if (inGrace || this.#failures < FAILURES_TO_GO_OFFLINE) {
      if (this.#retry === undefined) {
        const delay = inGrace ? Math.max(RETRY_MS, this.#graceEndsAt - now) : RETRY_MS;
        this.#retry = setTimeout(() => {
          this.#retry = undefined;
          void this.checkConnection();
        }, delay);
      }
      return;
    }
    this.#isOnline = false;
    this.#problem = problem;
  }

  #notifyReconnect(): void {
    for (const listener of [...this.#listeners]) {
      try {
        const answer = listener();
        if (answer instanceof Promise) {
          answer.catch((error: unknown) => console.error('Reconnect listener error:', error));
        }
      } catch (error) {
        console.error('Reconnect listener error:', error);
      }
    }
  }
}

export const connectivity = new ConnectivityMonitor();
