// `coreDataStore`: the user's horses and the first pages of analyses, which most screens show. It
// answers at once from the offline store and revalidates from the backend when online and the copy
// is older than two minutes. Every result is applied only while the account and the store's epoch
// are the ones it started under, so a sign-in or sign-out makes all running work stale.

import { getAccountGeneration, isAccountGenerationCurrent } from '$lib/api/account-generation';
import { getAnalyses, getAnalysesPages, mergeAnalysisPages, type Analysis } from '$lib/services/analysis';
import { registerAccountReset } from '$lib/services/auth/account-reset';
import { SingleFlight } from '$lib/services/auth/single-flight';
import { connectivity, isSilentApiError } from '$lib/services/connectivity';
import { getHorses, type Horse } from '$lib/services/horses';
import { offlineDb } from '$lib/services/offline-db';
import { onResourceInvalidation } from '$lib/utils/change-signals.svelte';

export type CoreResource = 'horses' | 'analyses';

export const CORE_PAGE_SIZE = 50;
export const STALE_AFTER_MS = 120_000;
const BOTH: CoreResource[] = ['horses', 'analyses'];

const isStale = (lastSync: number | null): boolean =>
  lastSync === null || Date.now() - lastSync >= STALE_AFTER_MS;

export class CoreDataStore {
  #horses = $state.raw<Horse[]>([]);
  #analyses = $state.raw<Analysis[]>([]);
  #hydrated = $state(false);
  #refreshingHorses = $state(false);
  #refreshingAnalyses = $state(false);
  #analysesTotal = $state(0);
  #analysesHasMore = $state(false);
  #lastHorsesSync = $state<number | null>(null);
  #lastAnalysesSync = $state<number | null>(null);

  #nextPage = 2;
  #epoch = 0;
  #started = false;
  #hydration = new SingleFlight<void>();
  #horseRevalidation = new SingleFlight<void>();
  #analysesLoad = new SingleFlight<void>();
  #loadAll = new SingleFlight<void>();

  get horses(): Horse[] {
    return this.#horses;
  }
  get analyses(): Analysis[] {
    return this.#analyses;
  }
  get hydrated(): boolean {
    return this.#hydrated;
  }
  get refreshingHorses(): boolean {
    return this.#refreshingHorses;
  }
  get refreshingAnalyses(): boolean {
    return this.#refreshingAnalyses;
  }
  get analysesTotal(): number {
    return this.#analysesTotal;
  }
  get analysesHasMore(): boolean {
    return this.#analysesHasMore;
  }
  get lastHorsesSync(): number | null {
    return this.#lastHorsesSync;
  }
  get lastAnalysesSync(): number | null {
    return this.#lastAnalysesSync;
  }

  // A guard taken when an operation starts: its results count only while it still holds.
  #guard(): () => boolean {
    const generation = getAccountGeneration();
    const epoch = this.#epoch;
    return () => epoch === this.#epoch && isAccountGenerationCurrent(generation);
  }

  async #loadSnapshot(resources: readonly CoreResource[]): Promise<void> {
    const current = this.#guard();
    const loads: Promise<void>[] = [];
    if (resources.includes('horses')) {
      loads.push(
        Promise.all([offlineDb.getAll<Horse>('horses'), offlineDb.getLastSyncedAt('horses')]).then(
          ([horses, lastSync]) => {
            if (!current()) return;
            this.#horses = horses;
            this.#lastHorsesSync = lastSync;
          },
        ),
      );
    }
    if (resources.includes('analyses')) {
      loads.push(
        Promise.all([
          offlineDb.getPage<Analysis>('analyses', CORE_PAGE_SIZE),
          offlineDb.getLastSyncedAt('analyses'),
        ]).then(([analyses, lastSync]) => {
          if (!current()) return;
          this.#analyses = analyses;
          this.#analysesTotal = analyses.length;
          this.#analysesHasMore = analyses.length === CORE_PAGE_SIZE;
          this.#lastAnalysesSync = lastSync;
        }),
      );
    }
    await Promise.all(loads);
  }

  #hydrate(): Promise<void> {
    if (this.#hydrated) return Promise.resolve();
    const current = this.#guard();
    return this.#hydration.run(async () => {
      try {
        await this.#loadSnapshot(BOTH);
      } catch (error) {
        console.error('[CoreData] Could not hydrate SQLite snapshots:', error);
      }
      if (current()) this.#hydrated = true;
    });
  }

  async #revalidateHorses(force: boolean): Promise<void> {
    await this.#hydrate();
    if (!connectivity.isOnline || !(force || isStale(this.#lastHorsesSync))) return;
    const current = this.#guard();
    await this.#horseRevalidation.run(async () => {
      this.#refreshingHorses = true;
      try {
        const horses = await getHorses(false);
        const lastSync = await offlineDb.getLastSyncedAt('horses');
        if (!current()) return;
        this.#horses = horses;
        this.#lastHorsesSync = lastSync;
      } catch (error) {
        if (current() && isSilentApiError(error)) {
          this.#horses = [];
          this.#lastHorsesSync = null;
        }
        console.warn('[CoreData] Horse revalidation failed; keeping saved snapshot:', error);
      } finally {
        if (current()) this.#refreshingHorses = false;
      }
    });
  }

  async #revalidateAnalyses(force: boolean): Promise<void> {
    await this.#hydrate();
    if (!connectivity.isOnline || !(force || isStale(this.#lastAnalysesSync))) return;
    const current = this.#guard();
    await this.#analysesLoad.run(async () => {
      this.#refreshingAnalyses = true;
      try {
        const first = await getAnalyses(1, CORE_PAGE_SIZE);
        const lastSync = await offlineDb.getLastSyncedAt('analyses');
        if (!current()) return;
        // Page 1 first, then what was loaded beyond it, each analysis once.
        const merged = mergeAnalysisPages(first.items, [{ ...first, items: this.#analyses }]).slice(
          0,
          first.totalCount,
        );
        this.#analyses = merged;
        this.#analysesTotal = first.totalCount;
        this.#analysesHasMore = merged.length < first.totalCount;
        this.#nextPage = Math.ceil(merged.length / CORE_PAGE_SIZE) + 1;
        this.#lastAnalysesSync = lastSync;
      } catch (error) {
        if (current() && isSilentApiError(error)) {
          this.#analyses = [];
          this.#analysesTotal = 0;
          this.#analysesHasMore = false;
          this.#lastAnalysesSync = null;
        }
        console.warn('[CoreData] Analysis revalidation failed; keeping saved snapshot:', error);
      } finally {
        if (current()) this.#refreshingAnalyses = false;
      }
    });
  }

  /** Loads the pages up to `target` analyses; a revalidation or load already running is shared. */
  async loadMoreAnalyses(target = 0): Promise<void> {
    await this.#hydrate();
    if (!this.#analysesHasMore) return;
    if (this.#analysesLoad.running) return this.#analysesLoad.running;
    const current = this.#guard();
    await this.#analysesLoad.run(async () => {
      this.#refreshingAnalyses = true;
      try {
        const from = this.#nextPage;
        const to = Math.max(from, Math.ceil(target / CORE_PAGE_SIZE));
        const pages = await getAnalysesPages(from, to, CORE_PAGE_SIZE);
        if (!current()) return;
        const last = pages.at(-1);
        this.#analyses = mergeAnalysisPages(this.#analyses, pages);
        if (last) {
          this.#analysesTotal = last.totalCount;
          this.#analysesHasMore = last.hasMore;
        }
        this.#nextPage = to + 1;
      } finally {
        if (current()) this.#refreshingAnalyses = false;
      }
    });
  }

  loadAllAnalyses(): Promise<void> {
    const current = this.#guard();
    return this.#loadAll.run(async () => {
      while (current() && this.#analysesHasMore) await this.loadMoreAnalyses(this.#analysesTotal);
    });
  }

  async refresh(resources: readonly CoreResource[] = BOTH, force = false): Promise<void> {
    await Promise.all(
      resources.map((resource) =>
        resource === 'horses' ? this.#revalidateHorses(force) : this.#revalidateAnalyses(force),
      ),
    );
  }

  /** Waits for the network only when a named list is still empty. */
  async ensure(resources: readonly CoreResource[] = BOTH): Promise<void> {
    await this.#hydrate();
    const filled = resources.every((resource) =>
      resource === 'horses' ? this.#horses.length > 0 : this.#analyses.length > 0,
    );
    const refreshing = this.refresh(resources);
    if (filled || !connectivity.isOnline) {
      refreshing.catch(() => {});
      return;
    }
    await refreshing;
  }

  /** Hydrates, revalidates and follows invalidations, reconnects and the page becoming visible. */
  start(): () => void {
    if (this.#started || typeof document === 'undefined') return () => {};
    this.#started = true;
    void this.#hydrate().then(() => this.refresh());

    const stopInvalidations = onResourceInvalidation((signal) => {
      const resources = BOTH.filter((resource) => signal.resources.has(resource));
      if (resources.length === 0) return;
      this.#loadSnapshot(resources)
        .then(() => (signal.revalidate ? this.refresh(resources, true) : undefined))
        .catch((error: unknown) => console.warn('[CoreData] Could not reload SQLite snapshots:', error));
    });
    const stopReconnect = connectivity.onReconnect(() => this.refresh(BOTH, true));
    const onVisible = () => {
      if (document.visibilityState === 'visible') void this.refresh();
    };
    document.addEventListener('visibilitychange', onVisible);
    return () => {
      stopInvalidations();
      stopReconnect();
      document.removeEventListener('visibilitychange', onVisible);
      this.#started = false;
    };
  }

  /** Forgets everything; work still running for the previous account is dropped when it ends. */
  reset(): void {
    this.#epoch += 1;
    this.#horses = [];
    this.#analyses = [];
    this.#hydrated = false;
    this.#refreshingHorses = false;
    this.#refreshingAnalyses = false;
    this.#analysesTotal = 0;
    this.#analysesHasMore = false;
    this.#lastHorsesSync = null;
    this.#lastAnalysesSync = null;
    this.#nextPage = 2;
    for (const flight of [this.#hydration, this.#horseRevalidation, this.#analysesLoad, this.#loadAll]) {
      flight.forget();
    }
  }
}

export const coreDataStore = new CoreDataStore();

registerAccountReset('in-memory core data', () => coreDataStore.reset());
