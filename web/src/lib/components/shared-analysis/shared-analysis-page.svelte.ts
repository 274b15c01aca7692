// The shared page's request state. Each request carries a number; an answer for earlier inputs
// (a later address, a refresh) finds a newer number and is dropped.

import {
  getReceivedSharedAnalysis,
  getSharedAnalysisByToken,
  type SharedAnalysis,
} from '$lib/services/analysis/sharing';
import type { ShareRequest } from './share-inputs';

export type SharedState =
  | { kind: 'loading' }
  | { kind: 'unavailable' }
  | { kind: 'shown'; shared: SharedAnalysis; via: 'received' | 'token' };

export class SharedAnalysisPage {
  #state = $state.raw<SharedState>({ kind: 'loading' });
  #run = 0;

  get state(): SharedState {
    return this.#state;
  }

  async open(request: ShareRequest): Promise<void> {
    const run = ++this.#run;
    if (!request) {
      this.#state = { kind: 'unavailable' };
      return;
    }
    this.#state = { kind: 'loading' };
    let next: SharedState;
    try {
      const shared =
        request.kind === 'received'
          ? await getReceivedSharedAnalysis(request.shareId)
          : await getSharedAnalysisByToken(request.token);
      next = { kind: 'shown', shared, via: request.kind };
    } catch {
      // Bad, expired and revoked links and network failures read alike; the token is never logged.
      next = { kind: 'unavailable' };
    }
    if (run === this.#run) this.#state = next;
  }

  leave() {
    this.#run++;
  }
}

/** The result data with the analysis record's fields over it. */
export function shownAnalysis(shared: SharedAnalysis): Record<string, unknown> {
  const result =
    shared.resultData && typeof shared.resultData === 'object' && !Array.isArray(shared.resultData)
      ? (shared.resultData as Record<string, unknown>)
      : {};
  return { ...result, ...shared.analysis };
}
