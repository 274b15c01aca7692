import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

const caches = vi.hoisted(() => ({
  getVideo: vi.fn<(key: string, address: unknown, force?: boolean) => Promise<Blob | null>>(),
  clearMemory: vi.fn(),
  getPoseOverlay: vi.fn(),
}));
vi.mock('$lib/services/analysis/listing/caches/video-cache', () => ({
  videoCacheService: { getVideo: caches.getVideo, clearMemory: caches.clearMemory },
}));
vi.mock('$lib/services/analysis/listing/caches/result-cache', () => ({
  analysisResultCacheService: { getPoseOverlay: caches.getPoseOverlay },
}));
vi.mock('$lib/services/analysis', () => ({
  analysisVideoKey: (id: string, version = 0) => (version > 0 ? `${id}-v${version}` : id),
  getAnalysisVideoUrl: vi.fn(),
  getCleanVideoUrl: vi.fn(),
}));

const { ResultVideo } = await import('./result-video.svelte');

const blob = new Blob(['mp4']);
const revoke = vi.fn<(url: string) => void>();
const overlay = { version: 1 };

beforeEach(() => {
  vi.clearAllMocks();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  let next = 0;
  vi.spyOn(URL, 'createObjectURL').mockImplementation(() => `blob:video-${++next}`);
  revoke.mockClear();
  vi.spyOn(URL, 'revokeObjectURL').mockImplementation(revoke);
});
afterEach(() => vi.useRealTimers());

describe('the video of the result page', () => {
  it('plays the normal video without points when the clean video is missing', async () => {
    caches.getPoseOverlay.mockResolvedValue(overlay);
    caches.getVideo.mockImplementation((key: string) =>
      Promise.resolve(key.endsWith('-clean') ? null : blob),
    );
    const video = new ResultVideo();
    await video.load({ analysisId: 'a1', resultVersion: 2 });
    expect(caches.getVideo.mock.calls.map(([key, , force]) => [key, force])).toEqual([
      ['a1-v2-clean', false],
      ['a1-v2', false],
    ]);
    expect(video.url).toBe('blob:video-1');
    expect(video.poseOverlay).toBeNull();
    expect(video.tried).toBe(true);
  });

  it('tries the video three times with 2 s and 4 s pauses, downloading afresh from the second try', async () => {
    vi.useFakeTimers();
    caches.getPoseOverlay.mockRejectedValue(new Error('no pose'));
    caches.getVideo.mockResolvedValue(null);
    const video = new ResultVideo();
    const loading = video.load({ analysisId: 'a1' });
    await vi.advanceTimersByTimeAsync(1999);
    expect(caches.getVideo).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(caches.getVideo).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(3999);
    expect(caches.getVideo).toHaveBeenCalledTimes(2);
    await vi.advanceTimersByTimeAsync(1);
    await loading;
    expect(caches.getVideo.mock.calls.map(([, , force]) => force)).toEqual([false, true, true]);
    expect(video.error).toBe('analysisDetails.videoUnavailable');
    expect(video.loading).toBe(false);
  });

  it('releases the object URL and the memory copies of every key it loaded when let go', async () => {
    caches.getPoseOverlay.mockResolvedValue(overlay);
    caches.getVideo.mockResolvedValue(blob);
    const video = new ResultVideo();
    await video.load({ analysisId: 'a1' });
    expect(video.poseOverlay).toBe(overlay);
    await video.load({ analysisId: 'a1' });
    expect(caches.getVideo).toHaveBeenCalledTimes(1);
    await video.release();
    expect(revoke).toHaveBeenCalledWith('blob:video-1');
    expect(caches.clearMemory.mock.calls).toEqual([['a1-clean']]);
    expect(video.url).toBe('');
  });

  it('forces a fresh download on retry and drops the answer for an analysis the page left', async () => {
    caches.getPoseOverlay.mockResolvedValue(null);
    caches.getVideo.mockResolvedValue(blob);
    const video = new ResultVideo();
    await video.load({ analysisId: 'a1' });
    expect(await video.retry({ analysisId: 'a1' })).toBe('');
    expect(caches.getVideo.mock.calls.at(-1)?.[2]).toBe(true);
    await video.release();
    await video.load({ analysisId: 'a2' }, false, () => false);
    expect(video.url).toBe('');
  });
});
