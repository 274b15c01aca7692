import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import { MIB } from './budgets';

// The coordinator, the cache and the registrations are one instance per page: each test loads them anew.
async function load() {
  vi.resetModules();
  const [cache, coordinator, partitions] = await Promise.all([
    import('./advanced-cache'),
    import('./coordinator'),
    import('./partitions'),
  ]);
  return { ...cache, ...coordinator, ...partitions };
}

let device: FakeDevice;
let m: Awaited<ReturnType<typeof load>>;

beforeEach(async () => {
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  device = fakeDevice();
  m = await load();
});
afterEach(() => {
  vi.useRealTimers();
  device.dispose();
});

describe('appCacheCoordinator', () => {
  it('reports the budgets, registered caches and 0 for partitions nobody registered', async () => {
    m.registerCachePartition('video', { cleanup: vi.fn(), clearAll: vi.fn(), diskSize: () => 3 * MIB });
    m.registerCachePartition('images', {
      cleanup: vi.fn(),
      clearAll: vi.fn(),
      diskSize: () => Promise.resolve(1024),
    });
    m.registerInMemoryVideos({ clearMemory: vi.fn(), getMemoryStats: () => ({ bytes: 500, count: 1 }) });
    await m.advancedCache.set('k', 'ab');

    const stats = await m.appCacheCoordinator.getStats();
    expect(stats.memory).toEqual({
      general: 8,
      generalBudget: 8 * MIB,
      video: 500,
      videoBlobs: 1,
      maxVideoBlobs: 1,
      total: 508,
    });
    expect(stats.disk).toEqual({
      general: 8,
      video: 3 * MIB,
      angleImages: 0,
      analysisResults: 0,
      images: 1024,
      chatImages: 0,
      documents: 0,
      total: 8 + 3 * MIB + 1024,
      budget: 500 * MIB,
    });
  });

  it('reconciles every cache once, 15 s after start, and releases memory on the window events', async () => {
    vi.useFakeTimers();
    const cleanup = vi.fn();
    const clearMemory = vi.fn();
    m.registerCachePartition('documents', { cleanup, clearAll: vi.fn(), diskSize: () => 0 });
    m.registerInMemoryVideos({ clearMemory, getMemoryStats: () => ({ bytes: 0, count: 0 }) });
    const stop = m.appCacheCoordinator.start();
    expect(m.appCacheCoordinator.start()).not.toBe(stop);

    await vi.advanceTimersByTimeAsync(14_999);
    expect(cleanup).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(cleanup).toHaveBeenCalledTimes(1);

    window.dispatchEvent(new Event(m.MEMORY_PRESSURE_EVENT));
    window.dispatchEvent(new Event('pagehide'));
    expect(clearMemory).toHaveBeenCalledTimes(2);
    stop();
    expect(clearMemory).toHaveBeenCalledTimes(3);
    window.dispatchEvent(new Event(m.MEMORY_PRESSURE_EVENT));
    expect(clearMemory).toHaveBeenCalledTimes(3);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(cleanup).toHaveBeenCalledTimes(1);
  });

  it('clears every cache even when one of them fails', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const order: string[] = [];
    m.registerCacheClearStep(() => order.push('quiz'));
    m.registerCachePartition('video', {
      cleanup: vi.fn(),
      clearAll: () => Promise.reject(new Error('busy')),
      diskSize: () => 0,
    });
    m.registerCachePartition('documents', {
      cleanup: vi.fn(),
      clearAll: () => order.push('documents'),
      diskSize: () => 0,
    });
    await m.advancedCache.set('k', 'v');
    await m.appCacheCoordinator.clearAll();
    expect(order).toEqual(['quiz', 'documents']);
    await expect(m.advancedCache.get('k')).resolves.toBeNull();
    expect(device.files.list('/data/pelmora/cache')).toEqual([]);
  });
});
