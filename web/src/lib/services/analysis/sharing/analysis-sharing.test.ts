import { beforeEach, describe, expect, it, vi } from 'vitest';

const api = vi.hoisted(() => ({ apiRequest: vi.fn(), getToken: vi.fn() }));
vi.mock('$lib/api/request', () => ({ apiRequest: api.apiRequest }));
vi.mock('$lib/services/auth/state', () => ({ getToken: api.getToken }));

const sharing = await import('./index');

beforeEach(() => {
  vi.clearAllMocks();
  api.apiRequest.mockResolvedValue({});
});

describe('the sharing calls', () => {
  it.each([
    [() => sharing.createAnalysisShare('a/1?x'), '/analyses/a%2F1%3Fx/shares', { method: 'POST' }],
    [() => sharing.revokeAnalysisShare('s#1'), '/analysis-shares/s%231', { method: 'DELETE' }],
    [
      () => sharing.getAnalysisShareViewers('../a1'),
      '/analyses/..%2Fa1/share-viewers',
      { headers: { 'Cache-Control': 'no-store' } },
    ],
    [
      () => sharing.getReceivedSharedAnalysis('r 1'),
      '/shared-analyses/received/r%201',
      { headers: { 'Cache-Control': 'no-store' } },
    ],
    [
      () => sharing.removeReceivedSharedAnalysis('r/1'),
      '/shared-analyses/received/r%2F1',
      { method: 'DELETE' },
    ],
  ])('keeps every id one path segment (%#)', async (call, path, options) => {
    await call();
    expect(api.apiRequest).toHaveBeenCalledWith(path, options);
  });

  it('opens a link signed in only when a session is held', async () => {
    api.getToken.mockReturnValue(null);
    await sharing.getSharedAnalysisByToken('ab'.repeat(32));
    api.getToken.mockReturnValue('jwt');
    await sharing.getSharedAnalysisByToken('cd'.repeat(32));
    expect(api.apiRequest.mock.calls).toEqual([
      [
        '/shared-analyses',
        {
          headers: { 'Cache-Control': 'no-store', 'X-Analysis-Share-Token': 'ab'.repeat(32) },
          requiresAuth: false,
        },
      ],
      [
        '/shared-analyses',
        {
          headers: { 'Cache-Control': 'no-store', 'X-Analysis-Share-Token': 'cd'.repeat(32) },
          requiresAuth: true,
        },
      ],
    ]);
  });
});
