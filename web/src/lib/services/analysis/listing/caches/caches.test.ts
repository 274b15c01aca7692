import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeAnswer, SentRequest } from '$lib/native/testing/fake-native';
import { FAKE_BASE_DIRS } from '$lib/native/testing';
import { analysesHarness, type AnalysesHarness } from '../testing';

let h: AnalysesHarness;
// Files on the storage host, by path; the backend answers their addresses.
let files: Record<string, string>;
const DAY = 86_400_000;
const STORAGE = 'https://files.example';

function backend(request: SentRequest): FakeAnswer {
  if (request.url.startsWith(STORAGE)) {
    const file = files[new URL(request.url).pathname];
    return file === undefined ? { status: 404, body: 'missing' } : { body: file };
  }
  const m = /^\/analyses\/([^/?]+)\/(download\/result|pose|video|angle-image)(?:\?(.*))?$/.exec(request.path);
  if (!m) return { status: 404, body: { message: 'Not found' } };
  const [, id, what, query] = m;
  if (what === 'angle-image') {
    const q = new URLSearchParams(query);
    const name = `/${id}/${q.get('foot')}-${q.get('index')}.png`;
    return files[name] === undefined
      ? { status: 404, body: {} }
      : { body: { imageUrl: `${STORAGE}${name}?sig=1` } };
  }
  const name = { 'download/result': 'result.json', pose: 'pose.json', video: 'video.mp4' }[what!];
  return { body: { downloadUrl: `${STORAGE}/${id}/${name}?sig=1`, videoType: 'processed' } };
}

const downloads = () =>
  h.device.requests.filter((r) => r.url.startsWith(STORAGE)).map((r) => new URL(r.url).pathname);
const folder = (name: string) => h.device.files.list(`${FAKE_BASE_DIRS.AppData}/${name}`).sort();
const POSE = { version: 1, width: 320, height: 180, bodyparts: ['Nose'], colors: ['#fff'], points: [[1, 2]] };

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(10 * DAY);
  h = await analysesHarness();
  h.setBackend(backend);
  files = {};
});
afterEach(() => {
  vi.useRealTimers();
  h.device.dispose();
});

describe('analysisResultCacheService', () => {
  it('keeps each result version under its own key and answers a cached one whatever its age', async () => {
    files['/a1/result.json'] = '{"v":0}';
    await expect(h.s.fetchAnalysisResult('a1')).resolves.toEqual({ v: 0 });
    files['/a1/result.json'] = '{"v":2}';
    await expect(h.s.fetchAnalysisResult('a1', 2)).resolves.toEqual({ v: 2 });
    expect(folder('analysis-results')).toEqual(['_cache_index.json', 'result-a1-v2.json', 'result-a1.json']);

    vi.setSystemTime(30 * DAY);
    await expect(h.s.fetchAnalysisResult('a1')).resolves.toEqual({ v: 0 });
    expect(downloads()).toHaveLength(2);
    await expect(h.s.fetchAnalysisResult('a1', 0, true)).resolves.toEqual({ v: 2 });
    expect(downloads()).toHaveLength(3);
    await expect(h.s.fetchAnalysisResult('gone')).resolves.toBeNull();
  });

  it('downloads a pose document again while the cached one is not valid, and keeps a valid one', async () => {
    const cache = h.s.analysisResultCacheService;
    files['/a1/pose.json'] = JSON.stringify({ ...POSE, width: 0 });
    await expect(cache.getPoseOverlay('a1')).resolves.toBeNull();
    await expect(cache.getPoseOverlay('a1')).resolves.toBeNull();
    expect(downloads()).toEqual(['/a1/pose.json', '/a1/pose.json']);
    files['/a1/pose.json'] = JSON.stringify(POSE);
    await expect(cache.getPoseOverlay('a1', 3)).resolves.toEqual(POSE);
    await expect(cache.getPoseOverlay('a1', 3)).resolves.toEqual(POSE);
    expect(downloads()).toHaveLength(3);
    expect(cache.cache.isCached('pose-a1-v3')).toBe(true);
  });
});

describe('videoCacheService', () => {
  const address = (id: string) => () => Promise.resolve(`${STORAGE}/${id}/video.mp4?sig=1`);

  it('holds one video in memory: a second evicts the first, which is then read from disk', async () => {
    const videos = h.s.videoCacheService;
    files['/a1/video.mp4'] = 'first-video';
    files['/a2/video.mp4'] = 'second';
    const first = await videos.getVideo('a1', address('a1'));
    expect([first?.type, first?.size]).toEqual(['video/mp4', 11]);
    expect(await videos.getVideo('a1', address('a1'))).toBe(first);
    await videos.getVideo('a2', address('a2'));
    expect(videos.getMemoryStats()).toEqual({ totalSize: 6, totalVideos: 1 });
    const reads = h.device.called('plugin:fs|read_file').length;
    const again = await videos.getVideo('a1', address('a1'));
    expect(again).not.toBe(first);
    expect(again?.size).toBe(11);
    expect(h.device.called('plugin:fs|read_file')).toHaveLength(reads + 1);
    expect(downloads()).toEqual(['/a1/video.mp4', '/a2/video.mp4']);
  });

  it('streams an entry past its lifetime, but reads it anew only from memory or a new download', async () => {
    const videos = h.s.videoCacheService;
    files['/a1/video.mp4'] = 'video';
    const first = await h.s.fetchAnalysisVideo('a1');
    expect(first?.videoUrl).toContain('video-a1.mp4');
    await expect(h.s.fetchAnalysisVideo('a1')).resolves.toEqual(first);
    expect(downloads()).toHaveLength(1);

    vi.setSystemTime(12 * DAY);
    await expect(videos.getStreamUrl('a1')).resolves.toContain('video-a1.mp4');
    await videos.getVideo('a1', address('a1'));
    expect(downloads()).toHaveLength(1);
    videos.clearMemory('a1');
    await videos.getVideo('a1', address('a1'));
    expect(downloads()).toHaveLength(2);
    await expect(videos.getVideo('none', () => Promise.resolve(null))).resolves.toBeNull();
  });

  it('reports a forced download once and answers null for a video larger than its budget', async () => {
    const videos = h.s.videoCacheService;
    files['/a1/video.mp4'] = 'twelve bytes';
    const progress = vi.fn();
    await videos.downloadVideo('a1-clean', address('a1'), progress);
    expect(progress.mock.calls).toEqual([[{ loaded: 12, total: 12 }]]);
    const small = new h.s.VideoCacheService();
    small.cache = new h.s.FileCache('video-cache', 4);
    await expect(small.getVideo('a1', address('a1'))).resolves.toBeNull();
  });
});

describe('lifetimes', () => {
  it('writes seven days for results and pose overlays, one day for videos and angle pictures', async () => {
    files['/a1/result.json'] = '{"r":1}';
    files['/a1/pose.json'] = JSON.stringify(POSE);
    files['/a1/video.mp4'] = 'video';
    files['/a1/leftfront-0.png'] = 'png';
    await h.s.fetchAnalysisResult('a1');
    await h.s.analysisResultCacheService.getPoseOverlay('a1');
    await h.s.videoCacheService.getVideo('a1', () => Promise.resolve(`${STORAGE}/a1/video.mp4`));
    await h.s.angleImageCacheService.getAngleImage('a1', 'leftfront', 0);
    const lifetimes: Record<string, number> = {};
    for (const name of ['analysis-results', 'video-cache', 'angle-images']) {
      const text = h.device.files.text(`${FAKE_BASE_DIRS.AppData}/${name}/_cache_index.json`) ?? '{}';
      const index = JSON.parse(text) as Record<string, { cachedAt: number; expiresAt: number }>;
      for (const [key, entry] of Object.entries(index)) lifetimes[key] = entry.expiresAt - entry.cachedAt;
    }
    expect(lifetimes).toEqual({
      'result-a1': 604_800_000,
      'pose-a1': 604_800_000,
      'video-a1': 86_400_000,
      'angle-a1-leftfront-0': 86_400_000,
    });
  });

  it('reads a video file for one day and downloads it again after', async () => {
    const videos = h.s.videoCacheService;
    const address = () => Promise.resolve(`${STORAGE}/a1/video.mp4?sig=1`);
    files['/a1/video.mp4'] = 'video';
    await videos.getVideo('a1', address);
    vi.setSystemTime(11 * DAY - 1);
    videos.clearMemory('a1');
    await videos.getVideo('a1', address);
    expect(downloads()).toHaveLength(1);
    vi.setSystemTime(11 * DAY);
    videos.clearMemory('a1');
    await videos.getVideo('a1', address);
    expect(downloads()).toHaveLength(2);
  });
});

describe('angleImageCacheService', () => {
  it('removes a picture cached a day ago and downloads it again', async () => {
    files['/a1/leftfront-0.png'] = 'png';
    const images = h.s.angleImageCacheService;
    const url = await images.getAngleImage('a1', 'leftfront', 0);
    expect(url).toContain('angle-a1-leftfront-0.png');
    await images.getAngleImage('a1', 'leftfront', 0);
    vi.setSystemTime(11 * DAY);
    await expect(images.getAngleImage('a1', 'leftfront', 0)).resolves.toBe(url);
    expect(downloads()).toEqual(['/a1/leftfront-0.png', '/a1/leftfront-0.png']);
  });

  it('answers every foot in index order, an empty list for a count of 0 and null for a missing picture', async () => {
    for (const name of ['rightfront-0', 'rightfront-1', 'lefthind-0']) files[`/a1/${name}.png`] = name;
    const all = await h.s.angleImageCacheService.getAllAngleImages('a1', {
      rightfront: 2,
      leftfront: 0,
      righthind: 1,
      lefthind: 1,
    });
    expect(all.leftfront).toEqual([]);
    expect(all.rightfront.map((u) => u?.includes('angle-a1-rightfront-'))).toEqual([true, true]);
    expect(all.righthind).toEqual([null]);
    expect(all.lefthind[0]).toContain('angle-a1-lefthind-0.png');
    expect(all.rightfront[0]).toContain('rightfront-0');
  });

  it('fetches a picture without an address of its own from the endpoint, with the token', async () => {
    const plain = (request: SentRequest): FakeAnswer =>
      request.headers.accept === 'application/json' ? { body: {} } : { body: 'drawn' };
    h.setBackend(plain);
    await expect(h.s.angleImageCacheService.getAngleImage('a1', 'righthind', 4)).resolves.toContain(
      'angle-a1-righthind-4.png',
    );
    const download = h.device.requests[1];
    expect(download?.path).toBe('/analyses/a1/angle-image?foot=righthind&index=4');
    expect(download?.headers.authorization).toMatch(/^Bearer ./);
  });

  it('clears the pictures of one analysis only, not those of an id that begins with it', async () => {
    files['/a1/leftfront-0.png'] = 'one';
    files['/a10/leftfront-0.png'] = 'ten';
    const images = h.s.angleImageCacheService;
    await images.getAngleImage('a1', 'leftfront', 0);
    await images.getAngleImage('a10', 'leftfront', 0);
    await images.clearAnalysisCache('a1');
    expect(folder('angle-images')).toEqual(['_cache_index.json', 'angle-a10-leftfront-0.png']);
  });
});

describe('the cache coordinator', () => {
  it('measures and empties the three caches and releases the video held in memory', async () => {
    files['/a1/result.json'] = '{"r":1}';
    files['/a1/video.mp4'] = 'video';
    files['/a1/leftfront-0.png'] = 'png!';
    await h.s.fetchAnalysisResult('a1');
    await h.s.videoCacheService.getVideo('a1', () => Promise.resolve(`${STORAGE}/a1/video.mp4`));
    await h.s.angleImageCacheService.getAngleImage('a1', 'leftfront', 0);
    const { appCacheCoordinator } = await import('$lib/services/cache/coordinator');
    const stats = await appCacheCoordinator.getStats();
    expect(stats.disk).toMatchObject({ analysisResults: 7, video: 5, angleImages: 4 });
    expect(stats.memory).toMatchObject({ video: 5, videoBlobs: 1 });
    await appCacheCoordinator.clearAll();
    expect(h.s.videoCacheService.getMemoryStats().totalVideos).toBe(0);
    for (const name of ['analysis-results', 'video-cache', 'angle-images'])
      expect(folder(name)).toEqual(['_cache_index.json']);
  });
});
