import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  NO_PROGRESS_LIMIT_MS,
  NO_PROGRESS_MESSAGE,
  withProgressGuard,
  type VisibilitySource,
} from './progress-guard';

class FakeDocument implements VisibilitySource {
  visibilityState: DocumentVisibilityState = 'visible';
  #listeners = new Set<() => void>();
  addEventListener(_type: 'visibilitychange', listener: () => void) {
    this.#listeners.add(listener);
  }
  removeEventListener(_type: 'visibilitychange', listener: () => void) {
    this.#listeners.delete(listener);
  }
  set(state: DocumentVisibilityState) {
    this.visibilityState = state;
    for (const listener of [...this.#listeners]) listener();
  }
  get listening() {
    return this.#listeners.size;
  }
}

/** A check that never finishes on its own; `report` hands it progress, `finish` ends it. */
function pendingCheck() {
  let report: (fraction: number) => void = () => {};
  let finish: (value: string) => void = () => {};
  const run = (onProgress: (fraction: number) => void) =>
    new Promise<string>((resolve) => {
      report = onProgress;
      finish = resolve;
    });
  return { run, report: (f: number) => report(f), finish: (v: string) => finish(v) };
}

describe('the 90-second guard', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('fails a check that reports nothing for 90 s of visible time', async () => {
    const doc = new FakeDocument();
    const check = pendingCheck();
    const guarded = withProgressGuard(check.run, () => {}, doc);
    const outcome = expect(guarded).rejects.toThrow(NO_PROGRESS_MESSAGE);
    await vi.advanceTimersByTimeAsync(NO_PROGRESS_LIMIT_MS);
    await outcome;
    expect(doc.listening).toBe(0);
  });

  it('does not count time spent hidden', async () => {
    const doc = new FakeDocument();
    const check = pendingCheck();
    let failed = false;
    withProgressGuard(check.run, () => {}, doc).catch(() => (failed = true));
    await vi.advanceTimersByTimeAsync(60_000);
    doc.set('hidden');
    await vi.advanceTimersByTimeAsync(300_000);
    doc.set('visible');
    await vi.advanceTimersByTimeAsync(29_000);
    expect(failed).toBe(false);
    await vi.advanceTimersByTimeAsync(1_000);
    expect(failed).toBe(true);
  });

  it('does not start while the window is hidden', async () => {
    const doc = new FakeDocument();
    doc.visibilityState = 'hidden';
    let failed = false;
    withProgressGuard(pendingCheck().run, () => {}, doc).catch(() => (failed = true));
    await vi.advanceTimersByTimeAsync(200_000);
    expect(failed).toBe(false);
  });

  it('is disarmed for good by the first progress', async () => {
    const doc = new FakeDocument();
    const check = pendingCheck();
    const heard: number[] = [];
    const guarded = withProgressGuard(check.run, (f) => heard.push(f), doc);
    await vi.advanceTimersByTimeAsync(89_000);
    check.report(0.1);
    await vi.advanceTimersByTimeAsync(500_000);
    check.report(0.5);
    check.finish('report');
    await expect(guarded).resolves.toBe('report');
    expect(heard).toEqual([0.1, 0.5]);
  });
});
