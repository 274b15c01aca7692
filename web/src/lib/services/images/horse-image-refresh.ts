// Tells every shown picture of a horse to load again after the picture changed. The stamps are the
// horse-picture changes of the change signals, one per horse id.

import { changeSignals } from '$lib/utils/change-signals.svelte';

class HorseImageRefresh {
  /** The horse's refresh stamp in milliseconds; 0 when it was never refreshed. */
  getRefreshTrigger(horseId: string): number {
    return changeSignals.stamp('horsePicture', horseId);
  }

  triggerRefresh(horseId: string): void {
    changeSignals.raise('horsePicture', undefined, [horseId]);
  }

  /** Refreshes every horse that is tracked. */
  triggerRefreshAll(): void {
    changeSignals.raise('horsePicture', undefined, changeSignals.keys('horsePicture'));
  }

  ensureTracked(horseId: string): void {
    changeSignals.track('horsePicture', horseId);
  }

  reset(): void {
    changeSignals.forget('horsePicture');
  }
}

export const horseImageRefresh = new HorseImageRefresh();
