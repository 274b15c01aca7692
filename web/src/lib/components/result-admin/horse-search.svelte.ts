// The horse search of the move dialog: each change of the text waits 300 ms, and of searches that
// overlap only the newest one's answer, failure and loading state count.

import type { AdminOwner, HorseSearchItem } from '$lib/services/analysis/admin/admin';

export const SEARCH_DEBOUNCE_MS = 300;

export interface HorseSearchOptions {
  search: (body: { search: string } | { ownerId: string }) => Promise<HorseSearchItem[]>;
  /** The horse the analysis is on now: never offered as the destination. */
  currentHorseId: () => string | undefined;
  owner: () => AdminOwner | null | undefined;
  onFailure: (error: unknown) => void;
}

export class HorseSearch {
  results = $state.raw<HorseSearchItem[]>([]);
  loading = $state(false);
  #number = 0;
  #timer: ReturnType<typeof setTimeout> | null = null;

  constructor(private readonly options: HorseSearchOptions) {}

  /** Searches after the pause; a newer change restarts it. */
  schedule(text: string): void {
    this.cancel();
    this.#timer = setTimeout(() => {
      this.#timer = null;
      void this.run(text);
    }, SEARCH_DEBOUNCE_MS);
  }

  cancel(): void {
    if (this.#timer !== null) clearTimeout(this.#timer);
    this.#timer = null;
  }

  async run(text: string): Promise<void> {
    const number = ++this.#number;
    const trimmed = text.trim();
    const ownerId = this.options.owner()?.userId;
    if (!trimmed && !ownerId) {
      this.results = [];
      this.loading = false;
      return;
    }
    this.loading = true;
    try {
      const items = await this.options.search(trimmed ? { search: trimmed } : { ownerId: ownerId! });
      if (number !== this.#number) return;
      const current = this.options.currentHorseId();
      this.results = items.filter((item) => item.horseId !== current);
    } catch (error) {
      if (number === this.#number) this.options.onFailure(error);
    } finally {
      if (number === this.#number) this.loading = false;
    }
  }
}
