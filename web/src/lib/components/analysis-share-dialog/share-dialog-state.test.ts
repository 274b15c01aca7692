import { beforeEach, describe, expect, it, vi } from 'vitest';

const calls = vi.hoisted(() => ({
  createAnalysisShare: vi.fn(),
  getAnalysisShares: vi.fn(),
  getAnalysisShareViewers: vi.fn(),
  revokeAnalysisShare: vi.fn(),
  getHorseShares: vi.fn(),
  shareText: vi.fn(),
}));
vi.mock('$lib/services/analysis/sharing', () => calls);
vi.mock('$lib/services/horses', () => ({ getHorseShares: calls.getHorseShares }));
vi.mock('$lib/utils/site-links', () => ({
  shareText: calls.shareText,
  localizeSiteUrl: (url: string) => url,
}));

const { personName, ShareDialogState } = await import('./share-dialog-state.svelte');

const texts = { title: 'Shared analysis', invitation: 'See this horse’s analysis on Pelmora.' };
const link = (n: number) => ({
  shareId: `s${n}`,
  url: `https://site/shared-analysis#token=${n}`,
  expiresAt: '2027-01-01T00:00:00Z',
});
const active = (shareId: string, analysisId: string) => ({
  shareId,
  analysisId,
  horseName: 'Aurora',
  analysisDate: '2026-12-01',
  createdAt: '2026-12-01T00:00:00Z',
  expiresAt: '2026-12-31T00:00:00Z',
});

beforeEach(() => {
  vi.clearAllMocks();
  for (const level of ['warn', 'error'] as const) vi.spyOn(console, level).mockImplementation(() => {});
  let made = 0;
  calls.createAnalysisShare.mockImplementation(() => Promise.resolve(link(++made)));
  calls.getAnalysisShares.mockResolvedValue([active('old', 'a1'), active('elsewhere', 'a2')]);
  calls.getAnalysisShareViewers.mockResolvedValue({ viewers: [], anonymousViews: 0 });
  calls.getHorseShares.mockResolvedValue([]);
  calls.revokeAnalysisShare.mockResolvedValue(undefined);
  calls.shareText.mockImplementation(async (_title: string, _text: string, url: Promise<string>) => {
    await url;
    return 'copied';
  });
});

describe('the share dialog', () => {
  it('shares the same link on a second press, and a new dialog makes a new link', async () => {
    const dialog = new ShareDialogState('a1', 'h1');
    await dialog.loadOnce();
    expect(dialog.links.map((entry) => entry.shareId)).toEqual(['old']);
    expect(await dialog.share(texts)).toBe('copied');
    expect(await dialog.share(texts)).toBe('copied');
    expect(calls.createAnalysisShare).toHaveBeenCalledTimes(1);
    const shared = await Promise.all(
      calls.shareText.mock.calls.map(async ([title, text, url]: unknown[]): Promise<unknown[]> => [
        title,
        text,
        await url,
      ]),
    );
    expect(shared).toEqual([
      [texts.title, texts.invitation, link(1).url],
      [texts.title, texts.invitation, link(1).url],
    ]);
    expect(dialog.links.map((entry) => [entry.shareId, entry.horseName])).toEqual([
      ['s1', ''],
      ['old', 'Aurora'],
    ]);
    await new ShareDialogState('a1', 'h1').share(texts);
    expect(calls.createAnalysisShare).toHaveBeenCalledTimes(2);
  });

  it('shows no notice when the share sheet was used or cancelled', async () => {
    calls.shareText.mockResolvedValue('cancelled');
    expect(await new ShareDialogState('a1', 'h1').share(texts)).toBeNull();
  });

  it('revoking the only link clears the viewers and leaves "only you"', async () => {
    calls.getAnalysisShares.mockResolvedValue([active('only', 'a1')]);
    calls.getAnalysisShareViewers.mockResolvedValue({
      viewers: [
        {
          userId: 'u2',
          firstName: 'Lena',
          lastName: 'Frei',
          username: 'lena',
          lastViewedAt: '2026-12-10T08:00:00Z',
        },
      ],
      anonymousViews: 2,
    });
    const dialog = new ShareDialogState('a1', 'h1');
    await dialog.loadOnce();
    await dialog.loadViewers();
    expect(dialog.peopleNotice).toBeNull();
    expect(await dialog.revoke('only', true)).toBe('revoked');
    expect(dialog.links).toEqual([]);
    expect(dialog.viewers).toBeNull();
    expect(dialog.peopleNotice).toBe('onlyYou');
  });

  it('keeps the lists when a sharing call fails', async () => {
    const dialog = new ShareDialogState('a1', 'h1');
    await dialog.loadOnce();
    calls.revokeAnalysisShare.mockRejectedValue(new Error('500'));
    expect(await dialog.revoke('old', true)).toBe('failed');
    expect(dialog.links.map((entry) => entry.shareId)).toEqual(['old']);
    calls.createAnalysisShare.mockRejectedValue(new Error('409'));
    expect(await dialog.share(texts)).toBe('failed');
    expect(dialog.links.map((entry) => entry.shareId)).toEqual(['old']);
    expect(dialog.sharing).toBe(false);
  });

  it('says nobody opened the links yet while links exist, and loads each list on its own', async () => {
    calls.getHorseShares.mockRejectedValue(new Error('offline'));
    const dialog = new ShareDialogState('a1', 'h1');
    await dialog.loadOnce();
    await dialog.loadViewers();
    expect(dialog.horseShares).toEqual([]);
    expect(dialog.peopleNotice).toBe('notOpenedYet');
  });

  it.each([
    [['Lena', 'Frei', 'lena'], 'Lena Frei'],
    [['Lena', '', 'lena'], 'Lena'],
    [['', null, 'lena'], '@lena'],
    [[null, undefined, 'marco_b'], '@marco_b'],
  ] as const)('names %j as %s', ([first, last, username], name) => {
    expect(personName(first, last, username)).toBe(name);
  });
});
