// The loading of the result page: the analysis record, its horse and its result document, merged
// into the one record every card reads. Each load takes a generation number; only the newest load,
// while the page still shows its analysis, may show its record, record the view or send the user
// away, so a slow load of one analysis never lands on the page of another.

import { getAnalysis, fetchAnalysisResult, markAnalysisViewed } from '$lib/services/analysis';
import { requestAppReviewPrompt } from '$lib/services/analysis/workflow/analysis-workflow';
import { getCurrentUserId } from '$lib/services/auth';
import { getHorse, type Horse } from '$lib/services/horses';
import {
  mergeAnalysis,
  withLegAngleLists,
  type AnalysisRecord,
  type MergedAnalysis,
  type ResultDocument,
} from './merged-analysis';

export interface ResultPageHooks {
  /** The analysis id the page shows now. */
  routeId: () => string;
  /** The analysis or its horse could not be loaded. */
  onLoadFailed: () => void;
}

const FINISHED = new Set(['completed', 'warning']);

function askForReview(): void {
  try {
    requestAppReviewPrompt();
  } catch (error) {
    console.warn('App review prompt skipped', error);
  }
}

export class ResultPageState {
  loading = $state(true);
  loadFailed = $state(false);
  analysis = $state<MergedAnalysis | null>(null);
  horse = $state<Horse | null>(null);

  readonly #hooks: ResultPageHooks;
  #generation = 0;

  constructor(hooks: ResultPageHooks) {
    this.#hooks = hooks;
  }

  /** True while the load of `generation` is the newest and the page still shows `id`. */
  isCurrent(generation: number, id: string): boolean {
    return generation === this.#generation && this.#hooks.routeId() === id;
  }

  get generation(): number {
    return this.#generation;
  }

  /** Forgets the shown analysis: the page now shows another one. */
  reset(): void {
    this.#generation++;
    this.analysis = null;
    this.horse = null;
    this.loading = true;
    this.loadFailed = false;
  }

  async load(id: string): Promise<void> {
    const generation = ++this.#generation;
    const current = () => this.isCurrent(generation, id);
    this.loading = true;
    let merged: MergedAnalysis;
    let horse: Horse;
    try {
      const record = (await getAnalysis(id, false)) as unknown as AnalysisRecord;
      horse = await getHorse(String(record.horseId ?? ''), false);
      if (!current()) return;
      // A finished analysis is a good moment to ask for a store review; asking never stops the page.
      if (FINISHED.has(String(record.status))) askForReview();
      let result: ResultDocument | null = null;
      if (record.status === 'completed' || record.jsonFilePath) {
        try {
          const version = typeof record.resultVersion === 'number' ? record.resultVersion : 0;
          result = await fetchAnalysisResult<ResultDocument>(id, version);
        } catch (error) {
          console.error('Error loading analysis result:', error);
        }
      }
      merged = mergeAnalysis(record, result ? withLegAngleLists(result) : null);
    } catch (error) {
      if (!current()) return;
      console.error('Error loading analysis data:', error);
      this.loadFailed = true;
      this.#hooks.onLoadFailed();
      return;
    }
    if (!current()) return;
    this.analysis = merged;
    this.horse = horse;
    if (horse.ownerId && horse.ownerId === getCurrentUserId()) {
      markAnalysisViewed(id).catch((error: unknown) =>
        console.warn("Could not record the horse owner's analysis view:", error),
      );
    }
    this.loading = false;
  }
}
