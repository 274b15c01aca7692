import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { HorseSearchItem } from '$lib/services/analysis/admin/admin';
import { HorseSearch, SEARCH_DEBOUNCE_MS } from './horse-search.svelte';

const horse = (horseId: string): HorseSearchItem => ({ horseId, name: horseId, analysisCount: 0 });

describe('HorseSearch', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  const setup = (owner: { userId: string; email: string } | null = { userId: 'owner', email: 'o@x' }) => {
    const search = vi.fn<(body: unknown) => Promise<HorseSearchItem[]>>();
    const onFailure = vi.fn();
    const horses = new HorseSearch({ search, currentHorseId: () => 'here', owner: () => owner, onFailure });
    return { search, onFailure, horses };
  };

  it('waits for a pause in typing and searches once, without the current horse', async () => {
    const { search, horses } = setup();
    search.mockResolvedValue([horse('here'), horse('brisko')]);
    horses.schedule('b');
    vi.advanceTimersByTime(SEARCH_DEBOUNCE_MS - 1);
    horses.schedule(' bris ');
    vi.advanceTimersByTime(SEARCH_DEBOUNCE_MS);
    await vi.runAllTimersAsync();
    expect(search.mock.calls).toEqual([[{ search: 'bris' }]]);
    expect(horses.results.map((h) => h.horseId)).toEqual(['brisko']);
  });

  it('lists the owner horses for an empty text, and nothing without an owner or a request', async () => {
    const withOwner = setup();
    withOwner.search.mockResolvedValue([horse('a')]);
    await withOwner.horses.run('  ');
    expect(withOwner.search).toHaveBeenCalledWith({ ownerId: 'owner' });
    const without = setup(null);
    await without.horses.run('');
    expect(without.search).not.toHaveBeenCalled();
    expect(without.horses.results).toEqual([]);
  });

  it('ignores the answer and failure of an older search', async () => {
    const { search, onFailure, horses } = setup();
    let failOld: (error: Error) => void = () => {};
    search
      .mockReturnValueOnce(new Promise((_, reject) => (failOld = reject)))
      .mockResolvedValueOnce([horse('new')]);
    const old = horses.run('old');
    await horses.run('new');
    failOld(new Error('late'));
    await old;
    expect(onFailure).not.toHaveBeenCalled();
    expect(horses.results.map((h) => h.horseId)).toEqual(['new']);
    expect(horses.loading).toBe(false);
  });

  it('cancels a pending search', () => {
    const { search, horses } = setup();
    horses.schedule('x');
    horses.cancel();
    vi.advanceTimersByTime(SEARCH_DEBOUNCE_MS * 2);
    expect(search).not.toHaveBeenCalled();
  });
});
