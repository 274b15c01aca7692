// The shared state of the dialog that explains why no new analysis can start. The show functions
// of the analysis activity set it; the dialog closes it.

import type { Analysis } from '$lib/services/analysis';

export type AnalysisBusyState =
  | { kind: 'running'; analysisId?: string }
  | { kind: 'unsent'; hasLocalVideo: boolean; analyses: Analysis[]; analysis?: Analysis };

class AnalysisBusyDialog {
  #state = $state.raw<AnalysisBusyState | null>(null);

  get state(): AnalysisBusyState | null {
    return this.#state;
  }

  open(state: AnalysisBusyState): void {
    this.#state = state;
  }

  close(): void {
    this.#state = null;
  }
}

export const analysisBusyDialog = new AnalysisBusyDialog();
