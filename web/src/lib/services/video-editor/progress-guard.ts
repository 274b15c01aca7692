// A pre-check that never reports progress has most likely hung while loading its model. The guard
// fails such a run after 90 s of visible time; time spent with the window hidden does not count,
// because the web view may be throttled then.

export const NO_PROGRESS_LIMIT_MS = 90_000;
export const NO_PROGRESS_MESSAGE =
  'No progress from inference after 90 s — ORT may be hung loading the model';

/** What the guard needs of the document: whether it is visible, and word when that changes. */
export interface VisibilitySource {
  readonly visibilityState: DocumentVisibilityState;
  addEventListener(type: 'visibilitychange', listener: () => void): void;
  removeEventListener(type: 'visibilitychange', listener: () => void): void;
}

/**
 * Runs `run`, passing it a progress callback, and rejects with the no-progress message when no
 * progress came within the limit of visible time. The first progress disarms the guard for good.
 */
export function withProgressGuard<T>(
  run: (onProgress: (fraction: number) => void) => Promise<T>,
  onProgress: (fraction: number) => void,
  visibility: VisibilitySource = document,
  limitMs = NO_PROGRESS_LIMIT_MS,
): Promise<T> {
  return new Promise<T>((resolve, reject) => {
    let left = limitMs;
    let armedAt = 0;
    let timer: ReturnType<typeof setTimeout> | undefined;
    let settled = false;

    const stopTimer = () => {
      if (timer === undefined) return;
      clearTimeout(timer);
      timer = undefined;
      left = Math.max(0, left - (Date.now() - armedAt));
    };
    const startTimer = () => {
      if (timer !== undefined || visibility.visibilityState !== 'visible') return;
      armedAt = Date.now();
      timer = setTimeout(() => finish(() => reject(new Error(NO_PROGRESS_MESSAGE))), left);
    };
    const onVisibility = () => (visibility.visibilityState === 'visible' ? startTimer() : stopTimer());
    const disarm = () => {
      stopTimer();
      visibility.removeEventListener('visibilitychange', onVisibility);
    };
    const finish = (settle: () => void) => {
      if (settled) return;
      settled = true;
      disarm();
      settle();
    };

    visibility.addEventListener('visibilitychange', onVisibility);
    startTimer();
    run((fraction) => {
      if (settled) return;
      disarm();
      onProgress(fraction);
    }).then(
      (value) => finish(() => resolve(value)),
      (error: unknown) => finish(() => reject(error instanceof Error ? error : new Error(String(error)))),
    );
  });
}
