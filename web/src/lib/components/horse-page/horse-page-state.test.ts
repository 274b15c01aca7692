import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Horse } from '$lib/services/horses';

const services = vi.hoisted(() => ({
  getHorse: vi.fn(),
  getHorseAnalyses: vi.fn(),
  getHorseDocuments: vi.fn(),
}));

vi.mock('$lib/services/horses', async (original) => ({
  ...(await original<typeof import('$lib/services/horses')>()),
  getHorse: services.getHorse,
  getHorseAnalyses: services.getHorseAnalyses,
}));
vi.mock('$lib/services/documents', async (original) => ({
  ...(await original<typeof import('$lib/services/documents')>()),
  getHorseDocuments: services.getHorseDocuments,
}));

const { HorsePageState } = await import('./horse-page-state.svelte');

const later = <T>() => {
  let settle!: (value: T) => void;
  const promise = new Promise<T>((resolve) => (settle = resolve));
  return { promise, settle };
};
const horse = (horseId: string): Horse => ({ horseId, name: horseId });

beforeEach(() => {
  vi.clearAllMocks();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('horse page data', () => {
  it('reads the horse past its cache and shows analyses with their display status', async () => {
    services.getHorse.mockResolvedValue(horse('a'));
    services.getHorseAnalyses.mockResolvedValue([{ analysisId: 'x', status: 'in_queue' }]);
    const view = new HorsePageState();
    expect(await view.load('a')).toBe(true);
    await vi.waitFor(() => expect(view.analysesLoading).toBe(false));
    expect(services.getHorse).toHaveBeenCalledWith('a', false);
    expect([view.horse?.horseId, view.loading, view.counts.analyses]).toEqual(['a', false, 1]);
    expect(view.analyses[0]?.status).toBe('processing');
  });

  it('drops the answers for a horse the page has already left', async () => {
    const first = later<Horse>();
    const firstFiles = later<unknown[]>();
    services.getHorse.mockReturnValueOnce(first.promise).mockResolvedValueOnce(horse('b'));
    services.getHorseAnalyses.mockResolvedValue([]);
    services.getHorseDocuments.mockReturnValueOnce(firstFiles.promise).mockResolvedValueOnce([{}, {}]);
    const view = new HorsePageState();
    const leaving = view.load('a');
    const files = view.loadFilesCount('a');
    await view.load('b');
    await view.loadFilesCount('b');
    first.settle(horse('a'));
    firstFiles.settle([{}]);
    await Promise.all([leaving, files]);
    expect([view.horse?.horseId, view.counts.files]).toEqual(['b', 2]);
  });

  it('a horse that cannot be loaded leaves the page loading and says so', async () => {
    services.getHorse.mockRejectedValue(new Error('404'));
    services.getHorseAnalyses.mockRejectedValue(new Error('403'));
    const view = new HorsePageState();
    expect(await view.load('gone')).toBe(false);
    expect([view.failed, view.loading]).toEqual([true, true]);
    expect(console.error).toHaveBeenCalledWith('Error loading horse data:', expect.any(Error));
  });
});
