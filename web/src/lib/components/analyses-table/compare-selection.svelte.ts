// The compare selection of an analyses table: compare mode, the picked analyses in the order they
// were picked, and the horse and gait that the first pick locks, since only analyses of one horse
// and one gait can be compared.

import { SvelteSet } from 'svelte/reactivity';

export class CompareSelection {
  #compareMode = $state(false);
  #selection = $state.raw<string[]>([]);
  #lockedHorseId = $state<string | null>(null);
  #lockedGait = $state<string | null>(null);

  get compareMode(): boolean {
    return this.#compareMode;
  }
  get selectedIds(): ReadonlySet<string> {
    return new SvelteSet(this.#selection);
  }
  get lockedHorseId(): string | null {
    return this.#lockedHorseId;
  }
  get lockedGait(): string | null {
    return this.#lockedGait;
  }
  get compareCount(): number {
    return this.#selection.length;
  }
  get canCompare(): boolean {
    return this.#selection.length >= 2 && this.#lockedHorseId !== null;
  }
  /** The selection in the order it was made, for the comparison's address. */
  get selection(): readonly string[] {
    return this.#selection;
  }
  /** The comparison page's query of the selection. */
  get compareSearch(): string {
    return `?ids=${this.#selection.map(encodeURIComponent).join(',')}`;
  }

  toggleCompareMode(): void {
    this.#compareMode = !this.#compareMode;
    if (!this.#compareMode) this.#clear();
  }

  toggleCompare(analysisId: string, horseId: string, gait: string): void {
    if (this.#selection.includes(analysisId)) {
      this.#selection = this.#selection.filter((id) => id !== analysisId);
      if (this.#selection.length === 0) this.#clear();
      return;
    }
    if (this.#selection.length === 0) {
      this.#lockedHorseId = horseId;
      this.#lockedGait = gait;
    }
    this.#selection = [...this.#selection, analysisId];
  }

  /** Compare mode with only this analysis picked, as a link from a result asks. */
  startWith(analysisId: string, horseId: string, gait: string | null): void {
    this.#compareMode = true;
    this.#selection = [analysisId];
    this.#lockedHorseId = horseId;
    this.#lockedGait = gait;
  }

  #clear(): void {
    this.#selection = [];
    this.#lockedHorseId = null;
    this.#lockedGait = null;
  }
}
