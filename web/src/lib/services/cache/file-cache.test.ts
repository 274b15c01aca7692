import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FAKE_API_BASE, tokenExpiringIn, type SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, FAKE_BASE_DIRS, type FakeDevice } from '$lib/native/testing';
import { currentUser } from '$lib/services/auth/state';
import { wireBackendAsAtStart } from '../testing';
import { MIB } from './budgets';
import { downloadExtension, FileCache, INDEX_FILE } from './file-cache';

let device: FakeDevice;
let served: Record<string, { status?: number; body: string }>;
const dir = `${FAKE_BASE_DIRS.AppData}/video-cache`;

beforeEach(async () => {
  await wireBackendAsAtStart();
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(1000);
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  served = {};
  device = fakeDevice({
    http: (request: SentRequest) => {
      const answer = served[request.url.split('?')[0] ?? ''];
      return answer ? { status: answer.status ?? 200, body: answer.body } : { status: 404, body: 'missing' };
    },
  });
  currentUser.set({
    token: tokenExpiringIn(3600),
    refreshToken: 'r',
    username: 'u',
    email: 'e',
    isEmailVerified: true,
  });
});
afterEach(() => {
  vi.useRealTimers();
  currentUser.set(null);
  device.dispose();
});

const index = (folder = dir) =>
  JSON.parse(device.files.text(`${folder}/${INDEX_FILE}`) ?? '{}') as Record<string, unknown>;

describe('FileCache', () => {
  it('downloads once, indexes the file and answers its local address until it expires', async () => {
    served['https://files.example/v/clip.MP4'] = { body: 'video-bytes' };
    const cache = new FileCache('video-cache', 100 * MIB);
    const url = await cache.getCachedFile('analysis-1', 'https://files.example/v/clip.MP4?sig=abc&se=1');
    expect(url).toContain(encodeURIComponent(`${dir}/analysis-1.mp4`));
    expect(device.files.text(`${dir}/analysis-1.mp4`)).toBe('video-bytes');
    expect(index()['analysis-1']).toEqual({
      localPath: `${dir}/analysis-1.mp4`,
      assetUrl: url,
      sasUrl: 'https://files.example/v/clip.MP4',
      cachedAt: 1000,
      expiresAt: 1000 + 86_400_000,
      fileType: 'mp4',
      size: 11,
    });
    expect(device.files.list(dir).filter((name) => name.endsWith('.tmp'))).toEqual([]);

    await expect(cache.getCachedFile('analysis-1', 'https://files.example/v/clip.MP4?sig=abc')).resolves.toBe(
      url,
    );
    expect(device.requests).toHaveLength(1);
    vi.setSystemTime(1000 + 86_400_000);
    await cache.getCachedFile('analysis-1', 'https://files.example/v/clip.MP4?sig=abc');
    expect(device.requests).toHaveLength(2);
  });

  it('downloads again when the indexed file was deleted outside the application', async () => {
    served['https://files.example/a.json'] = { body: '{"ok":true}' };
    const cache = new FileCache('analysis-results');
    await cache.getCachedFile('result-1', 'https://files.example/a.json?sig=1');
    device.files.files.delete(`${FAKE_BASE_DIRS.AppData}/analysis-results/result-1.json`);
    const restarted = new FileCache('analysis-results');
    await expect(restarted.readCachedFileAsJson('result-1')).resolves.toBeNull();
    await restarted.getCachedFile('result-1', 'https://files.example/a.json?sig=1');
    await expect(restarted.readCachedFileAsJson('result-1')).resolves.toEqual({ ok: true });
    expect(device.requests).toHaveLength(2);
  });

  it('sends the bearer token to the backend only, never with a signed link or to another host', async () => {
    served[`${FAKE_API_BASE}/analyses/1/angle-image`] = { body: 'img' };
    served['https://files.example/p.png'] = { body: 'img' };
    served['https://other.example/p.png'] = { body: 'img' };
    const cache = new FileCache('angle-images');
    await cache.getCachedFile('a', `${FAKE_API_BASE}/analyses/1/angle-image?foot=lf&index=0`);
    await cache.getCachedFile('b', 'https://files.example/p.png?sv=1&sig=xyz');
    await cache.getCachedFile('c', 'https://other.example/p.png');
    expect(device.requests.map((r) => r.headers.authorization?.startsWith('Bearer '))).toEqual([
      true,
      undefined,
      undefined,
    ]);
  });

  it('answers null for a refused download and for a file over the budget, storing nothing', async () => {
    served['https://files.example/big.bin'] = { body: 'x'.repeat(2048) };
    served['https://files.example/gone.png'] = { status: 403, body: 'expired' };
    const cache = new FileCache('images', 1024);
    await expect(cache.getCachedFile('big', 'https://files.example/big.bin')).resolves.toBeNull();
    await expect(cache.getCachedFile('gone', 'https://files.example/gone.png')).resolves.toBeNull();
    expect(cache.isCached('big') || cache.isCached('gone')).toBe(false);
  });

  it('trims a cache at 11 MiB with a 10 MiB budget to at most 8 MiB, oldest first', async () => {
    const cache = new FileCache('documents', 10 * MIB);
    await cache.initialize();
    for (let i = 0; i < 11; i += 1) {
      const localPath = `${FAKE_BASE_DIRS.AppData}/documents/doc-${i}.bin`;
      device.files.put(localPath, 'x');
      cache.index.set(`doc-${i}`, {
        localPath,
        assetUrl: '',
        sasUrl: '',
        cachedAt: 100 + ((i * 7) % 11),
        expiresAt: 1e12,
        fileType: 'bin',
        size: MIB,
      });
    }
    await cache.cleanupIfNeeded();
    const kept = [...cache.index.values()].map((entry) => entry.cachedAt).sort((a, b) => a - b);
    expect(kept).toEqual([103, 104, 105, 106, 107, 108, 109, 110]);
    expect(cache.getCacheStats().totalSize).toBe(8 * MIB);
    expect(device.files.list(`${FAKE_BASE_DIRS.AppData}/documents`)).toHaveLength(8 + 1);
  });

  it('clears by key, by prefix and entirely', async () => {
    for (const name of ['horse-1', 'horse-2', 'user-1'])
      served[`https://files.example/${name}.jpg`] = { body: name };
    const cache = new FileCache('images');
    for (const name of ['horse-1', 'horse-2', 'user-1']) {
      await cache.getCachedFile(name, `https://files.example/${name}.jpg?sig=1`);
    }
    const images = `${FAKE_BASE_DIRS.AppData}/images`;
    await cache.clearCache('user-1');
    expect(Object.keys(index(images))).toEqual(['horse-1', 'horse-2']);
    expect(device.files.list(images)).toEqual([INDEX_FILE, 'horse-1.jpg', 'horse-2.jpg']);
    await cache.clearCacheByPrefix('horse-');
    expect(index(images)).toEqual({});
    await cache.getCachedFile('horse-1', 'https://files.example/horse-1.jpg?sig=1');
    await cache.clearAll();
    expect(device.files.list(images)).toEqual([INDEX_FILE]);
    expect(cache.getCacheStats()).toEqual({ totalSize: 0, totalFiles: 0 });
  });

  it('keeps failing when its folder cannot be made', async () => {
    device.files.fail = (command) => (command === 'mkdir' ? 'Permission denied (os error 13)' : undefined);
    const cache = new FileCache('chat-images');
    await expect(cache.initialize()).rejects.toThrow('Permission denied');
    device.files.fail = () => undefined;
    await expect(cache.getExistingCachedFile('x')).rejects.toThrow('Permission denied');
  });
});

describe('downloadExtension', () => {
  it.each([
    ['https://x.example/clip.MP4?sig=1', undefined, 'mp4'],
    ['https://x.example/data', undefined, 'bin'],
    ['https://x.example/v1.2/data', undefined, 'bin'],
    ['https://x.example/a.exe', undefined, 'bin'],
    ['https://x.example/a.png', 'webp', 'webp'],
  ])('%s (given %s) is stored as .%s', (url, given, extension) => {
    expect(downloadExtension(url, given)).toBe(extension);
  });
});
