// The minimum-version check: the backend names the oldest client version it still serves, and a
// running version below it is blocked by the force-update dialog until it is replaced.

import { apiRequest } from '$lib/api/request';
import { getVersion } from '$lib/native/app';
import { compareVersions } from '$lib/utils/versions';

export const MIN_VERSION_CHECK_INTERVAL_MS = 1_800_000;
export const UNKNOWN_VERSION = '0.0.0';

interface HealthAnswer {
  minClientVersion?: unknown;
}

export interface MinVersionSources {
  appVersion: () => Promise<string>;
  health: () => Promise<HealthAnswer | null>;
}

const liveSources: MinVersionSources = {
  appVersion: getVersion,
  health: () => apiRequest<HealthAnswer>('/health', { requiresAuth: false }),
};

export class MinVersionCheck {
  #updateRequired = $state(false);
  #minVersion = $state(UNKNOWN_VERSION);
  #currentVersion = $state(UNKNOWN_VERSION);
  #timer: ReturnType<typeof setInterval> | undefined;
  readonly #sources: MinVersionSources;

  constructor(sources: MinVersionSources = liveSources) {
    this.#sources = sources;
  }

  /** The running version is older than the backend's minimum. */
  get updateRequired(): boolean {
    return this.#updateRequired;
  }

  /** The backend's `minClientVersion`. */
  get minVersion(): string {
    return this.#minVersion;
  }

  get currentVersion(): string {
    return this.#currentVersion;
  }

  /** Checks now and then every 30 minutes for the life of the page; a second call does nothing. */
  init(): void {
    if (this.#timer !== undefined) return;
    void this.check();
    this.#timer = setInterval(() => void this.check(), MIN_VERSION_CHECK_INTERVAL_MS);
  }

  /** One check; a failing health call leaves the state as it was. */
  async check(): Promise<void> {
    let known = true;
    try {
      this.#currentVersion = await this.#sources.appVersion();
    } catch {
      this.#currentVersion = UNKNOWN_VERSION;
      known = false;
    }
    let answer: HealthAnswer | null;
    try {
      answer = await this.#sources.health();
    } catch {
      return;
    }
    const minimum = answer?.minClientVersion;
    this.#minVersion = typeof minimum === 'string' && minimum !== '' ? minimum : UNKNOWN_VERSION;
    // A version that cannot be read says nothing about the installation: blocking it would lock
    // out every user whose version call fails, however current the installation is.
    this.#updateRequired = known && compareVersions(this.#currentVersion, this.#minVersion) === -1;
  }

  /** Stops the schedule; for tests. */
  stopForTests(): void {
    clearInterval(this.#timer);
    this.#timer = undefined;
  }
}

export const minVersionCheck = new MinVersionCheck();
