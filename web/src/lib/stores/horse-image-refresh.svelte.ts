// Tells every shown picture of a horse to load again after the picture changed. Each change
// replaces the whole record, so that every picture that reads it looks at its stamp again.

class HorseImageRefresh {
  #stamps = $state.raw<Readonly<Record<string, number>>>({});

  /** The horse's refresh stamp in milliseconds; 0 when it was never refreshed. */
  getRefreshTrigger(horseId: string): number {
    return Object.hasOwn(this.#stamps, horseId) ? this.#stamps[horseId]! : 0;
  }

  triggerRefresh(horseId: string): void {
    this.#stamps = { ...this.#stamps, [horseId]: Date.now() };
  }

  triggerRefreshAll(): void {
    const now = Date.now();
    this.#stamps = Object.fromEntries(Object.keys(this.#stamps).map((horseId) => [horseId, now]));
  }

  ensureTracked(horseId: string): void {
    if (!Object.hasOwn(this.#stamps, horseId)) this.#stamps = { ...this.#stamps, [horseId]: 0 };
  }

  reset(): void {
    this.#stamps = {};
  }
}

export const horseImageRefresh = new HorseImageRefresh();
