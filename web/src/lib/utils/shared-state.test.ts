import { get } from 'svelte/store';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { bumpRefreshTrigger, refreshTrigger } from '$lib/stores/refresh-trigger';
import { shouldNotifyOnce } from './notify-once';
import {
  invalidateResources,
  onResourceInvalidation,
  revalidateResources,
  type ResourceSignal,
} from './resource-signals';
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
