import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Horse } from '$lib/services/horses';
import {
  HorseSearch,
  PICKER_PAGE_SIZE,
  REMOTE_SEARCH_DELAY_MS,
  type RemoteHorse,
} from './horse-search.svelte';

const own: Horse[] = Array.from({ length: PICKER_PAGE_SIZE + 3 }, (_, index) => ({
  horseId: `h${index}`,
  name: index === 0 ? 'Aurora' : `Horse ${index}`,
}));
let remote: ReturnType<typeof vi.fn<(text: string) => Promise<RemoteHorse[]>>>;
let search: HorseSearch;

beforeEach(() => {
  vi.useFakeTimers();
  remote = vi.fn();
  search = new HorseSearch(
    () => own,
    () => remote,
  );
});
afterEach(() => vi.useRealTimers());

describe('local search', () => {
  it('pages of fifty, a new text back to the first page, the page clamped to the last', () => {
    expect([search.pages, search.pageItems.length]).toEqual([2, PICKER_PAGE_SIZE]);
    search.page = 5;
    expect(search.shownPage).toBe(1);
    search.setText(' AUR ');
    expect([search.page, search.pageItems.map((horse) => horse.name)]).toEqual([0, ['Aurora']]);
  });
});

describe('remote search', () => {
  it('one letter shows the hint and sends nothing', async () => {
    search.setText('a');
    await vi.advanceTimersByTimeAsync(REMOTE_SEARCH_DELAY_MS * 2);
    expect([remote.mock.calls.length, search.searching]).toEqual([0, false]);
  });

  it('quick typing sends one search after the pause, and keeps only the newest answer', async () => {
    remote.mockResolvedValue([
      { horseId: 'h0', name: 'Aurora' },
      { horseId: 'x1', name: 'Zephyr', ownerLabel: 'bob' },
    ]);
    for (const text of ['z', 'ze', 'zep']) {
      search.setText(text);
      await vi.advanceTimersByTimeAsync(100);
    }
    expect(remote).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(REMOTE_SEARCH_DELAY_MS);
    expect(remote.mock.calls).toEqual([['zep']]);
    expect(search.otherHorses.map((horse) => horse.horseId)).toEqual(['x1']);
  });

  it('an answer overtaken by newer typing is dropped; a failure gives no results', async () => {
    let answerOld: (found: RemoteHorse[]) => void = () => {};
    remote.mockImplementationOnce(() => new Promise((resolve) => (answerOld = resolve)));
    remote.mockRejectedValueOnce(new Error('offline'));
    search.setText('old');
    await vi.advanceTimersByTimeAsync(REMOTE_SEARCH_DELAY_MS);
    search.setText('new');
    await vi.advanceTimersByTimeAsync(REMOTE_SEARCH_DELAY_MS);
    answerOld([{ horseId: 'late' }]);
    await vi.advanceTimersByTimeAsync(0);
    expect([search.remote, search.searching]).toEqual([[], false]);
  });
});
