import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AnglePictures } from './angle-pictures.svelte';

const images = { rightfront: ['a.png'], leftfront: [], righthind: [], lefthind: [] };

describe('loading the leg pictures', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    vi.spyOn(console, 'error').mockImplementation(() => {});
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it('waits for angles that arrive later and never says there are none', async () => {
    const fetch = vi.fn().mockResolvedValue(images);
    const pictures = new AnglePictures(fetch);
    await pictures.load({ analysisId: 'a1' });
    expect(pictures.loading).toBe(true);
    vi.advanceTimersByTime(4_000);
    await pictures.load({ analysisId: 'a1', angles: { rightfront: [30] } });
    vi.advanceTimersByTime(10_000);
    expect(pictures).toMatchObject({ loading: false, error: null, pictures: images });
    expect(fetch).toHaveBeenCalledWith('a1', { rightfront: 1, leftfront: 0, righthind: 0, lefthind: 0 });
  });

  it('says there is no angle data when none came within 10 seconds', async () => {
    const pictures = new AnglePictures(vi.fn());
    await pictures.load({ analysisId: 'a1' });
    vi.advanceTimersByTime(9_999);
    expect(pictures.error).toBeNull();
    vi.advanceTimersByTime(1);
    expect(pictures).toMatchObject({ loading: false, error: { key: 'analysisComponents.anglesTab.noData' } });
  });

  it.each([
    [new Error('Disk full'), { text: 'Disk full' }],
    ['odd failure', { key: 'analysisComponents.anglesTab.failedLoad' }],
  ])('shows the failure %s of the picture cache', async (failure, error) => {
    const pictures = new AnglePictures(vi.fn().mockRejectedValue(failure));
    await pictures.load({ analysisId: 'a1', angles: { rightfront: [30] } });
    expect(pictures).toMatchObject({ loading: false, error });
  });

  it('refuses an analysis without an id', async () => {
    const pictures = new AnglePictures(vi.fn());
    await pictures.load({ angles: {} });
    expect(pictures.error).toEqual({ key: 'analysisComponents.anglesTab.invalidId' });
  });
});
