// The analyses page's view-model: where the table's rows come from (the core data store, or the
// server's answer to a search or sort), paging on through either, and the compare selection.

import {
  DEFAULT_PAGE_SIZE,
  getAnalyses,
  getAnalysesPages,
  isDefaultAnalysesQuery,
  mergeAnalysisPages,
  type Analysis,
  type AnalysesQuery,
} from '$lib/services/analysis';
import { CompareSelection } from '$lib/components/analyses-table/compare-selection.svelte';
import { coreDataStore } from '$lib/services/core-data/core-data.svelte';

export class AnalysesPageState {
  #queryResults = $state.raw<Analysis[] | null>(null);
  #queryHasMore = $state(false);
  #queryTotal = $state(0);
  #lastQueryPage = 1;
  #generation = 0;
  #query: AnalysesQuery = {};
  #isLoadingMore = $state(false);
  #removed = $state.raw<readonly string[]>([]);

  readonly #compare = new CompareSelection();

  /** The analyses before the display mapping: the query's answer, else the store's list. */
  get source(): Analysis[] {
    const list = this.#queryResults ?? coreDataStore.analyses;
    return this.#removed.length === 0
      ? list
      : list.filter((analysis) => !this.#removed.includes(analysis.analysisId));
  }
  get queryActive(): boolean {
    return this.#queryResults !== null;
  }
  get hasMore(): boolean {
    return this.#queryResults === null ? coreDataStore.analysesHasMore : this.#queryHasMore;
  }
  get totalCount(): number {
    return this.#queryResults === null ? coreDataStore.analysesTotal : this.#queryTotal;
  }
  get isLoadingMore(): boolean {
    return this.#isLoadingMore;
  }
  get compareMode(): boolean {
    return this.#compare.compareMode;
  }
  get selectedIds(): ReadonlySet<string> {
    return this.#compare.selectedIds;
  }
  get lockedHorseId(): string | null {
    return this.#compare.lockedHorseId;
  }
  get lockedGait(): string | null {
    return this.#compare.lockedGait;
  }
  get compareCount(): number {
    return this.#compare.compareCount;
  }
  get canCompare(): boolean {
    return this.#compare.canCompare;
  }
  /** The selection in the order it was made, for the comparison's address. */
  get selection(): readonly string[] {
    return this.#compare.selection;
  }
  get compareSearch(): string {
    return this.#compare.compareSearch;
  }

  /** The table removed an analysis it deleted; it stays out until the lists are reloaded. */
  removed(analysisId: string): void {
    this.#removed = [...this.#removed, analysisId];
  }

  async queryChange(query: AnalysesQuery): Promise<void> {
    this.#query = query;
    const generation = ++this.#generation;
    if (isDefaultAnalysesQuery(query)) {
      this.#queryResults = null;
      this.#queryHasMore = false;
      this.#queryTotal = 0;
      this.#lastQueryPage = 1;
      this.#isLoadingMore = false;
      return;
    }
    this.#isLoadingMore = true;
    try {
      const page = await getAnalyses(1, DEFAULT_PAGE_SIZE, query);
      if (generation !== this.#generation) return;
      this.#queryResults = page.items;
      this.#queryHasMore = page.hasMore;
      this.#queryTotal = page.totalCount;
      this.#lastQueryPage = 1;
    } catch (error) {
      console.error('Error querying analyses:', error);
    } finally {
      if (generation === this.#generation) this.#isLoadingMore = false;
    }
  }

  /** Runs the current query again, after the lists changed; the default query needs nothing. */
  rerunQuery(): Promise<void> {
    return isDefaultAnalysesQuery(this.#query) ? Promise.resolve() : this.queryChange(this.#query);
  }

  /**
   * Loads rows up to `wanted`. A failure leaves the rows as they are and rejects, so that it
   * reaches the error reporter; the next page press asks again.
   */
  async needMore(wanted: number, all = false): Promise<void> {
    if (this.#isLoadingMore) return;
    const generation = this.#generation;
    if (this.#queryResults === null) {
      this.#isLoadingMore = true;
      try {
        await (all ? coreDataStore.loadAllAnalyses() : coreDataStore.loadMoreAnalyses(wanted));
      } finally {
        if (generation === this.#generation) this.#isLoadingMore = false;
      }
      return;
    }
    if (!this.#queryHasMore) return;
    const first = this.#lastQueryPage + 1;
    const last = Math.max(first, Math.ceil(wanted / DEFAULT_PAGE_SIZE));
    this.#isLoadingMore = true;
    try {
      const pages = await getAnalysesPages(first, last, DEFAULT_PAGE_SIZE, this.#query);
      if (generation !== this.#generation) return;
      this.#queryResults = mergeAnalysisPages(this.#queryResults ?? [], pages);
      this.#lastQueryPage = last;
      const final = pages.at(-1);
      if (final) {
        this.#queryHasMore = final.hasMore;
        this.#queryTotal = final.totalCount;
      }
    } finally {
      if (generation === this.#generation) this.#isLoadingMore = false;
    }
  }

  /** Loads every row there is, so that a search on the device covers them all. */
  searchAll(): Promise<void> {
    return this.needMore(this.#queryTotal, true);
  }

  /** Forgets what the table removed, once the lists were reloaded from their sources. */
  reloaded(): void {
    this.#removed = [];
  }

  toggleCompareMode(): void {
    this.#compare.toggleCompareMode();
  }

  toggleCompare(analysisId: string, horseId: string, gait: string): void {
    this.#compare.toggleCompare(analysisId, horseId, gait);
  }
}
