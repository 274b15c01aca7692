// `analysisStatusPoller`: one shared watcher of whether any analysis of the user is running. Its
// subscribers hear of a change only: something started or ended, or an analysis finished that was
// not reported before.

import { checkActiveAnalyses } from './progress';

export interface AnalysisStatusEvent {
  isActive: boolean;
  completedAnalysisId?: string;
  completedStatus?: string | null;
}

export type AnalysisStatusCallback = (event: AnalysisStatusEvent) => void;

export interface AnalysisPollerStatus {
  isPolling: boolean;
  hasActiveAnalyses: boolean;
  subscriberCount: number;
  pollInterval: number;
}

export const DEFAULT_STATUS_POLL_INTERVAL_MS = 10_000;

export class AnalysisStatusPoller {
  #subscribers: AnalysisStatusCallback[] = [];
  #isPolling = false;
  #pollInterval = DEFAULT_STATUS_POLL_INTERVAL_MS;
  #hasActiveAnalyses = false;
  #lastCompletedId: string | null = null;
  #timer: ReturnType<typeof setInterval> | undefined;
  // Counts polling runs, so that an answer to a check of a stopped run is dropped.
  #run = 0;

  subscribe(callback: AnalysisStatusCallback): () => void {
    const first = this.#subscribers.length === 0;
    this.#subscribers.push(callback);
    if (first && !this.#isPolling) this.startPolling();
    return () => {
      const at = this.#subscribers.indexOf(callback);
      if (at >= 0) this.#subscribers.splice(at, 1);
      if (this.#subscribers.length === 0) this.stopPolling();
    };
  }

  /** Asks the server and reports a change to the subscribers; answers whether anything is active. */
  checkForActiveAnalyses(): Promise<boolean> {
    return this.#check(null);
  }

  async #check(run: number | null): Promise<boolean> {
    let answer;
    try {
      answer = await checkActiveAnalyses(false);
    } catch (error) {
      console.error('Failed to check active analyses:', error);
      return false;
    }
    if (run !== null && (run !== this.#run || !this.#isPolling)) return answer.hasActive === true;
    const hasActive = answer.hasActive === true;
    const completedId = answer.recentlyCompletedId || null;
    const newCompletion = completedId !== null && completedId !== this.#lastCompletedId;
    if (hasActive === this.#hasActiveAnalyses && !newCompletion) return hasActive;

    this.#hasActiveAnalyses = hasActive;
    if (completedId !== null) this.#lastCompletedId = completedId;
    const event: AnalysisStatusEvent = { isActive: hasActive };
    if (newCompletion) {
      event.completedAnalysisId = completedId;
      event.completedStatus = answer.recentlyCompletedStatus;
    }
    for (const callback of [...this.#subscribers]) {
      try {
        callback(event);
      } catch (error) {
        console.error('Error in status change callback', error);
      }
    }
    if (!hasActive) this.stopPolling();
    return hasActive;
  }

  /** One check of the running poll; nothing when polling stopped. */
  async poll(): Promise<void> {
    if (!this.#isPolling) return;
    await this.#check(this.#run);
  }

  startPolling(): void {
    if (this.#isPolling) return;
    this.#isPolling = true;
    this.#run += 1;
    void this.poll();
    this.#timer = setInterval(() => void this.poll(), this.#pollInterval);
  }

  stopPolling(): void {
    clearInterval(this.#timer);
    this.#timer = undefined;
    this.#isPolling = false;
  }

  async checkNow(): Promise<void> {
    if (this.#isPolling) await this.poll();
  }

  setInterval(milliseconds: number): void {
    this.#pollInterval = milliseconds;
    if (!this.#isPolling) return;
    this.stopPolling();
    this.startPolling();
  }

  async forceCheckActiveAnalyses(): Promise<boolean> {
    return this.#check(null);
  }

  resetForNewAnalysis(): void {
    this.#hasActiveAnalyses = false;
  }

  /**
   * Takes the server's state without reporting it, so that a completion seen before the first
   * subscriber came is not announced as new.
   */
  async syncState(): Promise<void> {
    try {
      const answer = await checkActiveAnalyses(false);
      this.#hasActiveAnalyses = answer.hasActive === true;
      if (answer.recentlyCompletedId) this.#lastCompletedId = answer.recentlyCompletedId;
    } catch (error) {
      console.error('Failed to sync the analysis status:', error);
    }
  }

  getStatus(): AnalysisPollerStatus {
    return {
      isPolling: this.#isPolling,
      hasActiveAnalyses: this.#hasActiveAnalyses,
      subscriberCount: this.#subscribers.length,
      pollInterval: this.#pollInterval,
    };
  }
}

export const analysisStatusPoller = new AnalysisStatusPoller();
