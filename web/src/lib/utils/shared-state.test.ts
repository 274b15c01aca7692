import { get } from 'svelte/store';
import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  bumpRefreshTrigger,
  changeSignals,
  invalidateResources,
  onResourceInvalidation,
  refreshTrigger,
  revalidateResources,
  type ResourceSignal,
} from './change-signals.svelte';
import { shouldNotifyOnce } from './notify-once';
import { getTableState, saveTableState } from './table-state';

afterEach(() => vi.useRealTimers());

describe('shouldNotifyOnce', () => {
  it('answers once within five minutes per key', () => {
    vi.useFakeTimers({ now: 0 });
    expect(shouldNotifyOnce('analysis-1')).toBe(true);
    vi.setSystemTime(299_000);
    expect(shouldNotifyOnce('analysis-1')).toBe(false);
    expect(shouldNotifyOnce('analysis-2')).toBe(true);
    vi.setSystemTime(301_000);
    expect(shouldNotifyOnce('analysis-1')).toBe(true);
    expect(shouldNotifyOnce('')).toBe(true);
    expect(shouldNotifyOnce('')).toBe(true);
  });
});

describe('table state', () => {
  it('remembers copies, and nothing under an empty key', () => {
    const state = { pageIndex: 2, sorting: [{ id: 'name', desc: true }], search: 'ada' };
    saveTableState('horses', state);
    state.sorting[0]!.desc = false;
    state.pageIndex = 9;
    const remembered = getTableState('horses');
    expect(remembered).toEqual({ pageIndex: 2, sorting: [{ id: 'name', desc: true }], search: 'ada' });
    remembered!.sorting.push({ id: 'x', desc: false });
    expect(getTableState('horses')?.sorting).toHaveLength(1);

    saveTableState('', state);
    expect(getTableState('')).toBeUndefined();
  });
});

describe('resource signals and the refresh counter', () => {
  it('tells every listener until it is removed', () => {
    const seen: ResourceSignal[] = [];
    const stop = onResourceInvalidation((signal) => seen.push(signal));
    invalidateResources('horses');
    revalidateResources('horses', 'analyses');
    stop();
    invalidateResources('analyses');
    expect(seen).toEqual([
      { resources: new Set(['horses']), revalidate: false },
      { resources: new Set(['horses', 'analyses']), revalidate: true },
    ]);

    const before = get(refreshTrigger);
    bumpRefreshTrigger();
    expect(get(refreshTrigger)).toBe(before + 1);
  });
});

describe('change signals', () => {
  it('stamps each named key later than every stamp before, also within one millisecond', () => {
    vi.useFakeTimers({ now: 5000 });
    changeSignals.track('horsePicture', 'a');
    changeSignals.track('horsePicture', 'b');
    changeSignals.raise('horsePicture', undefined, ['a']);
    changeSignals.raise('horsePicture', undefined, ['a', 'c']);
    changeSignals.track('horsePicture', 'a');
    const [a, b, c] = ['a', 'b', 'c'].map((key) => changeSignals.stamp('horsePicture', key));
    expect([b, a! > 5000, a === c]).toEqual([0, true, true]);
    expect(changeSignals.keys('horsePicture')).toEqual(['a', 'b', 'c']);
    expect(changeSignals.stamp('userPicture', 'a')).toBe(0);

    changeSignals.forget('horsePicture');
    expect([changeSignals.keys('horsePicture'), changeSignals.stamp('horsePicture', 'a')]).toEqual([[], 0]);
  });

  it('reaches only the listeners of its kind, and removes a listener added twice once per remover', () => {
    const heard: string[] = [];
    const listener = () => heard.push('lists');
    const stopFirst = changeSignals.listen('lists', listener);
    const stopSecond = changeSignals.listen('lists', listener);
    const stopResources = onResourceInvalidation(() => heard.push('resources'));
    bumpRefreshTrigger();
    stopFirst();
    bumpRefreshTrigger();
    stopSecond();
    stopResources();
    bumpRefreshTrigger();
    expect(heard).toEqual(['lists', 'lists', 'lists']);
  });

  it('moves the refresh counter for its subscribers, starting from the count so far', () => {
    const seen: number[] = [];
    const start = get(refreshTrigger);
    const stop = refreshTrigger.subscribe((count) => seen.push(count - start));
    bumpRefreshTrigger();
    stop();
    bumpRefreshTrigger();
    expect(seen).toEqual([0, 1]);
  });
});
