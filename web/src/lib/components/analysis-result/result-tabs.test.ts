import { describe, expect, it, vi } from 'vitest';
import { ResultTabs } from './result-tabs.svelte';

// An import that the test settles by hand.
function deferred() {
  let resolve!: () => void;
  let reject!: (error: Error) => void;
  const promise = new Promise<void>((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

describe('the result tabs', () => {
  it('lets a later switch win over an earlier one that is still loading', async () => {
    const head = deferred();
    const legs = deferred();
    const tabs = new ResultTabs({
      registry: { 'head-bobbing': [() => head.promise], 'leg-angles': [() => legs.promise] },
    });
    const first = tabs.open('head-bobbing');
    const second = tabs.open('leg-angles');
    expect(tabs.loadingTab).toBe('leg-angles');
    legs.resolve();
    await second;
    expect(tabs.active).toBe('leg-angles');
    head.resolve();
    await first;
    expect(tabs.active).toBe('leg-angles');
    expect(tabs.loadingTab).toBeNull();
    expect([...tabs.loaded].sort()).toEqual(['head-bobbing', 'leg-angles']);
  });

  it('shares one load between requests for the same tab, and shows general until a tab loads', async () => {
    const load = vi.fn(() => Promise.resolve());
    const tabs = new ResultTabs({ registry: { general: [load] } });
    expect(tabs.shown).toBe('general');
    const [a, b] = await Promise.all([tabs.load('general'), tabs.load('general')]);
    expect([a, b]).toEqual([true, true]);
    expect(load).toHaveBeenCalledTimes(1);
    expect(await tabs.load('no-such-tab')).toBe(false);
  });

  it('keeps the previous tab and reports when a tab cannot be loaded', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const onLoadFailed = vi.fn();
    const tabs = new ResultTabs({
      registry: { general: [], 'leg-angles': [() => Promise.reject(new Error('chunk'))] },
      onLoadFailed,
    });
    await tabs.open('general');
    await tabs.open('leg-angles');
    expect(tabs.active).toBe('general');
    expect(tabs.loadingTab).toBeNull();
    expect(onLoadFailed).toHaveBeenCalledWith('leg-angles', expect.any(Error));
  });

  it('changes nothing after the page is left', async () => {
    const legs = deferred();
    const tabs = new ResultTabs({ registry: { 'leg-angles': [() => legs.promise] } });
    const opening = tabs.open('leg-angles');
    tabs.leave();
    legs.resolve();
    await opening;
    expect(tabs.active).toBeNull();
  });
});
