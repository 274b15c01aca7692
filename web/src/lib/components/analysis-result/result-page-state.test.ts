import { beforeEach, describe, expect, it, vi } from 'vitest';

const services = vi.hoisted(() => ({
  getAnalysis: vi.fn(),
  fetchAnalysisResult: vi.fn(),
  markAnalysisViewed: vi.fn(),
  getHorse: vi.fn(),
  getCurrentUserId: vi.fn(() => 'me'),
  requestAppReviewPrompt: vi.fn(),
}));
vi.mock('$lib/services/analysis', () => ({
  getAnalysis: services.getAnalysis,
  fetchAnalysisResult: services.fetchAnalysisResult,
  markAnalysisViewed: services.markAnalysisViewed,
}));
vi.mock('$lib/services/horses', () => ({ getHorse: services.getHorse }));
vi.mock('$lib/services/auth', () => ({ getCurrentUserId: services.getCurrentUserId }));
vi.mock('$lib/services/analysis/workflow/analysis-workflow', () => ({
  requestAppReviewPrompt: services.requestAppReviewPrompt,
}));

const { ResultPageState } = await import('./result-page-state.svelte');

const records: Record<string, Record<string, unknown>> = {
  A: { analysisId: 'A', horseId: 'own', status: 'completed' },
  B: { analysisId: 'B', horseId: 'shared', status: 'completed' },
};
const horses: Record<string, Record<string, unknown>> = {
  own: { horseId: 'own', name: 'Aurora', ownerId: 'me' },
  shared: { horseId: 'shared', name: 'Cometa', ownerId: 'lena', isShared: true },
};

// Record requests that the test answers by hand, in any order.
let waiting: Map<string, { resolve: () => void; reject: (error: Error) => void }>;
let route: string;

function page() {
  const onLoadFailed = vi.fn();
  const state = new ResultPageState({ routeId: () => route, onLoadFailed });
  return { state, onLoadFailed };
}

beforeEach(() => {
  vi.clearAllMocks();
  vi.spyOn(console, 'error').mockImplementation(() => {});
  waiting = new Map();
  services.getAnalysis.mockImplementation(
    (id: string) =>
      new Promise((resolve, reject) => waiting.set(id, { resolve: () => resolve(records[id]), reject })),
  );
  services.getHorse.mockImplementation((id: string) => Promise.resolve(horses[id]));
  services.fetchAnalysisResult.mockResolvedValue({ steps: { a: 3, b: 3 }, gait: 'walk' });
  services.markAnalysisViewed.mockResolvedValue(undefined);
});

describe('the loading of the result page', () => {
  it('shows only the newest of two overlapping loads, whatever order they end in', async () => {
    const { state, onLoadFailed } = page();
    route = 'A';
    const loadA = state.load('A');
    route = 'B';
    const loadB = state.load('B');
    waiting.get('B')!.resolve();
    await loadB;
    expect(state.analysis?.analysisId).toBe('B');
    waiting.get('A')!.resolve();
    await loadA;
    expect(state.analysis?.analysisId).toBe('B');
    expect(state.horse?.name).toBe('Cometa');
    expect(services.markAnalysisViewed).not.toHaveBeenCalled();
    expect(onLoadFailed).not.toHaveBeenCalled();
  });

  it('sends nobody away for a failed load of an analysis the user already left', async () => {
    const { state, onLoadFailed } = page();
    route = 'A';
    const loadA = state.load('A');
    route = 'B';
    const loadB = state.load('B');
    waiting.get('A')!.reject(new Error('404'));
    await loadA;
    expect(onLoadFailed).not.toHaveBeenCalled();
    waiting.get('B')!.reject(new Error('404'));
    await loadB;
    expect(onLoadFailed).toHaveBeenCalledTimes(1);
    expect(state.loadFailed).toBe(true);
    expect(state.analysis).toBeNull();
  });

  it("records the view for the horse's owner only, and merges the record with its result", async () => {
    const { state } = page();
    route = 'A';
    const loadA = state.load('A');
    waiting.get('A')!.resolve();
    await loadA;
    expect(services.getAnalysis).toHaveBeenCalledWith('A', false);
    expect(services.getHorse).toHaveBeenCalledWith('own', false);
    expect(services.fetchAnalysisResult).toHaveBeenCalledWith('A', 0);
    expect(services.markAnalysisViewed).toHaveBeenCalledWith('A');
    expect(services.requestAppReviewPrompt).toHaveBeenCalled();
    expect(state.analysis).toMatchObject({ analysisId: 'A', gait: 'walk', status: 'completed' });
    expect(state.loading).toBe(false);
  });

  it('shows the record alone when the result document cannot be read', async () => {
    services.fetchAnalysisResult.mockRejectedValue(new Error('corrupt'));
    const { state } = page();
    route = 'A';
    const loadA = state.load('A');
    waiting.get('A')!.resolve();
    await loadA;
    expect(state.analysis).toMatchObject({ analysisId: 'A', status: 'completed' });
    expect(state.analysis).not.toHaveProperty('steps');
  });

  it.each([
    { status: 'completed', asks: true },
    { status: 'warning', asks: true },
    { status: 'failed', asks: false },
    { status: 'processing', asks: false },
  ])('asks for a store review after the horse and before the result: $status', async ({ status, asks }) => {
    const order: string[] = [];
    services.getAnalysis.mockImplementation((id: string) =>
      Promise.resolve((order.push('analysis'), { ...records[id], status })),
    );
    services.getHorse.mockImplementation((id: string) => Promise.resolve((order.push('horse'), horses[id])));
    services.requestAppReviewPrompt.mockImplementation(() => order.push('review'));
    services.fetchAnalysisResult.mockImplementation(() =>
      Promise.resolve((order.push('result'), { steps: { a: 3 } })),
    );
    const { state } = page();
    route = 'A';
    await state.load('A');
    const result = status === 'completed' ? ['result'] : [];
    expect(order).toEqual(['analysis', 'horse', ...(asks ? ['review'] : []), ...result]);
  });

  it('shows the analysis when the review prompt fails', async () => {
    services.requestAppReviewPrompt.mockImplementation(() => {
      throw new Error('no store');
    });
    const warned = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { state } = page();
    route = 'A';
    const loadA = state.load('A');
    waiting.get('A')!.resolve();
    await loadA;
    expect(state.analysis?.analysisId).toBe('A');
    expect(warned).toHaveBeenCalledWith('App review prompt skipped', new Error('no store'));
  });
});
