// The search of the horse picker: the user's own horses filtered and paged locally, and, for
// staff, a search over every user's horses that waits for a pause in typing and keeps only the
// newest answer.

import type { Horse } from '$lib/services/horses';

export const PICKER_PAGE_SIZE = 50;
export const REMOTE_SEARCH_DELAY_MS = 300;
export const REMOTE_SEARCH_MIN_LENGTH = 2;
/** Up to this many horses and without a remote search the picker is a plain drop-down. */
export const PLAIN_PICKER_LIMIT = 12;

export interface RemoteHorse {
  horseId: string;
  name?: string;
  ownerLabel?: string;
  [field: string]: unknown;
}

export type RemoteSearch = (text: string) => Promise<RemoteHorse[]>;

export class HorseSearch {
  text = $state('');
  page = $state(0);
  remote = $state.raw<RemoteHorse[]>([]);
  searching = $state(false);

  #sequence = 0;
  #timer: ReturnType<typeof setTimeout> | null = null;

  constructor(
    private readonly horses: () => Horse[],
    private readonly remoteSearch: () => RemoteSearch | undefined,
  ) {}

  readonly matches = $derived.by(() => {
    const needle = this.text.trim().toLowerCase();
    return this.horses().filter((horse) => (horse.name ?? '').toLowerCase().includes(needle));
  });
  readonly pages = $derived(Math.max(1, Math.ceil(this.matches.length / PICKER_PAGE_SIZE)));
  readonly shownPage = $derived(Math.min(this.page, this.pages - 1));
  readonly pageItems = $derived(
    this.matches.slice(this.shownPage * PICKER_PAGE_SIZE, (this.shownPage + 1) * PICKER_PAGE_SIZE),
  );
  /** Remote results that are not among the user's own horses. */
  readonly otherHorses = $derived.by(() => {
    const own = this.horses();
    return this.remote.filter((horse) => !own.some((item) => item.horseId === horse.horseId));
  });

  setText(text: string): void {
    this.text = text;
    this.page = 0;
    const search = this.remoteSearch();
    if (!search) return;
    this.#cancel();
    const mine = ++this.#sequence;
    const trimmed = text.trim();
    if (trimmed.length < REMOTE_SEARCH_MIN_LENGTH) {
      this.remote = [];
      this.searching = false;
      return;
    }
    this.searching = true;
    this.#timer = setTimeout(() => {
      this.#timer = null;
      search(trimmed).then(
        (found) => this.#answer(mine, found),
        () => this.#answer(mine, []),
      );
    }, REMOTE_SEARCH_DELAY_MS);
  }

  #answer(sequence: number, found: RemoteHorse[]): void {
    if (sequence !== this.#sequence) return;
    this.remote = found;
    this.searching = false;
  }

  #cancel(): void {
    if (this.#timer !== null) clearTimeout(this.#timer);
    this.#timer = null;
  }

  clear(): void {
    this.setText('');
  }

  destroy(): void {
    this.#cancel();
    this.#sequence += 1;
  }
}
