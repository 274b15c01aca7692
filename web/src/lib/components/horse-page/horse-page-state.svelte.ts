// The horse page's data: the horse, its analyses and the counts of its tabs. Each load belongs to
// one horse; answers that arrive after the page moved on to another horse are dropped.

import type { Analysis } from '$lib/services/analysis';
import { getAnalysisDisplayStatus } from '$lib/services/analysis/listing/display-status';
import { getHorseDocuments } from '$lib/services/documents';
import {
  getHorse,
  getHorseAnalyses,
  getHorseAccess,
  type Horse,
  type HorseAccess,
} from '$lib/services/horses';

export interface TabCounts {
  diary: number | null;
  analyses: number | null;
  files: number | null;
}

export class HorsePageState {
  #horse = $state.raw<Horse | null>(null);
  #loading = $state(true);
  #failed = $state(false);
  #analyses = $state.raw<Analysis[]>([]);
  #analysesLoading = $state(true);
  #counts = $state<TabCounts>({ diary: null, analyses: null, files: null });
  #horseId = '';

  get horse(): Horse | null {
    return this.#horse;
  }
  get loading(): boolean {
    return this.#loading;
  }
  get failed(): boolean {
    return this.#failed;
  }
  get access(): Readonly<HorseAccess> {
    return getHorseAccess(this.#horse);
  }
  get analyses(): Analysis[] {
    return this.#analyses;
  }
  /** The analyses table removes deleted analyses from the list it was given. */
  set analyses(next: Analysis[]) {
    this.#analyses = next;
    this.#counts.analyses = next.length;
  }
  get analysesLoading(): boolean {
    return this.#analysesLoading;
  }
  get counts(): Readonly<TabCounts> {
    return this.#counts;
  }

  /** Loads the horse and its analyses; answers false when the horse could not be loaded. */
  async load(horseId: string): Promise<boolean> {
    this.#horseId = horseId;
    this.#loading = true;
    this.#analysesLoading = true;
    this.#failed = false;
    this.#counts = { diary: null, analyses: null, files: null };
    const current = () => this.#horseId === horseId;
    void this.#loadAnalyses(horseId, current);
    try {
      const horse = await getHorse(horseId, false);
      if (!current()) return true;
      this.#horse = horse;
      this.#loading = false;
      return true;
    } catch (error) {
      if (!current()) return true;
      console.error('Error loading horse data:', error);
      this.#failed = true;
      return false;
    }
  }

  async #loadAnalyses(horseId: string, current: () => boolean): Promise<void> {
    try {
      const analyses = await getHorseAnalyses<Analysis[]>(horseId);
      if (!current()) return;
      this.analyses = (Array.isArray(analyses) ? analyses : []).map((analysis) => ({
        ...analysis,
        status: getAnalysisDisplayStatus(analysis),
      }));
    } catch (error) {
      if (current()) console.error('Error loading analyses:', error);
    } finally {
      if (current()) this.#analysesLoading = false;
    }
  }

  /** The files count; failures leave it unknown. */
  async loadFilesCount(horseId: string): Promise<void> {
    try {
      const documents = await getHorseDocuments(horseId);
      if (this.#horseId === horseId) this.#counts.files = documents.length;
    } catch {
      // The files tab reports its own failures; the badge keeps its placeholder.
    }
  }

  /** A tab that loaded its own list reports its length. */
  setCount(tab: keyof TabCounts, count: number): void {
    this.#counts[tab] = count;
  }

  /** The horse as the edit dialog saved it, when it differs from the loaded one. */
  changed(next: Horse | null): boolean {
    return !!next && JSON.stringify(next) !== JSON.stringify(this.#horse);
  }
}
