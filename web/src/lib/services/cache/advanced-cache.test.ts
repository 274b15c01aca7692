import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeDevice, FAKE_BASE_DIRS, type FakeDevice } from '$lib/native/testing';
import { signInAs } from '../testing';
import { AdvancedCacheManager } from './advanced-cache';
import { checkPartitions, MIB, PARTITION_SUM_ERROR } from './budgets';
import { CacheKeys } from './cache-keys';

let device: FakeDevice;
let cache: AdvancedCacheManager;
const dir = `${FAKE_BASE_DIRS.AppData}/cache`;

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(0);
  vi.spyOn(console, 'error').mockImplementation(() => {});
  device = fakeDevice();
  cache = new AdvancedCacheManager();
  signInAs('0f1e');
});
afterEach(() => {
  vi.useRealTimers();
  signInAs(null);
  device.dispose();
});

describe('advancedCache', () => {
  it('answers a value for its default lifetime and not a millisecond longer, from either level', async () => {
    await cache.set('horses', [{ horseId: 'h1' }]);
    vi.setSystemTime(300_000);
    await expect(cache.get('horses')).resolves.toEqual([{ horseId: 'h1' }]);
    const restarted = new AdvancedCacheManager();
    await expect(restarted.get('horses')).resolves.toEqual([{ horseId: 'h1' }]);
    vi.setSystemTime(300_001);
    await expect(cache.get('horses')).resolves.toBeNull();
    await expect(new AdvancedCacheManager().get('horses')).resolves.toBeNull();
    expect(device.files.list(dir)).toEqual([]);
  });

  it('names the file after the scoped key and leaves no temporary file behind', async () => {
    await cache.set(CacheKeys.HORSE_DETAIL('42'), { horseId: '42' });
    expect(device.files.list(dir)).toEqual(['0f1e_horse-42.cache.json']);
    expect(JSON.parse(device.files.text(`${dir}/0f1e_horse-42.cache.json`) ?? '')).toEqual({
      data: { horseId: '42' },
      timestamp: 0,
      ttl: 300_000,
      size: 32,
      metadata: { priority: 'medium', version: '1.0' },
    });
  });

  it('keeps the previous file whole when a write cannot complete', async () => {
    await cache.set('user-profile', { name: 'before' });
    device.files.fail = (command) =>
      command === 'rename' ? 'No space left on device (os error 28)' : undefined;
    await cache.set('user-profile', { name: 'after' });
    expect(device.files.list(dir)).toEqual(['0f1e_user-profile.cache.json']);
    await expect(new AdvancedCacheManager().get('user-profile')).resolves.toEqual({ name: 'before' });
  });

  it('keeps a value over the memory budget on disk only, and one over the disk budget nowhere', async () => {
    const large = 'x'.repeat(4.5 * 1_000_000);
    await cache.set('large', large);
    expect(cache.memory.stats().totalEntries).toBe(0);
    expect(device.files.has(`${dir}/0f1e_large.cache.json`)).toBe(true);
    await expect(cache.get('large')).resolves.toBe(large);

    await cache.set('huge', 'x'.repeat(5.5 * MIB));
    expect(device.files.has(`${dir}/0f1e_huge.cache.json`)).toBe(false);
  });

  it('keeps binary values in memory only', async () => {
    await cache.set('image', new Uint8Array([1, 2, 3]));
    expect(device.files.list(dir)).toEqual([]);
    await expect(cache.get('image')).resolves.toEqual(new Uint8Array([1, 2, 3]));
  });

  it('scopes keys by user: signed out reads "anonymous", signed in reads the own entry', async () => {
    signInAs(null);
    await cache.set('user-profile', { who: 'nobody' });
    signInAs('0f1e');
    await expect(cache.get('user-profile')).resolves.toBeNull();
    await cache.set('user-profile', { who: 'rider' });
    expect(device.files.list(dir)).toEqual([
      '0f1e_user-profile.cache.json',
      'anonymous_user-profile.cache.json',
    ]);
    await expect(cache.get('user-profile')).resolves.toEqual({ who: 'rider' });
  });

  it('clears a tag from both levels, also for entries stored before a restart', async () => {
    await cache.set(CacheKeys.ANALYSES_CALENDAR(null), ['a'], { tags: ['calendar'] });
    await cache.set(CacheKeys.ANALYSES_CALENDAR('h1', 30), ['b'], { tags: ['calendar'] });
    await cache.set('diary-calendar-h1', ['c'], { tags: ['diary-calendar'] });
    await cache.set('horses', ['d']);

    const restarted = new AdvancedCacheManager();
    await restarted.clear('calendar');
    expect(device.files.list(dir)).toEqual(['0f1e_diary-calendar-h1.cache.json', '0f1e_horses.cache.json']);
    await expect(restarted.get('analyses-calendar-365')).resolves.toBeNull();
    await expect(restarted.get('diary-calendar-h1')).resolves.toEqual(['c']);
    await cache.clear('calendar');
    await expect(cache.get('analyses-calendar-365')).resolves.toBeNull();
    await expect(cache.get('horses')).resolves.toEqual(['d']);
  });

  it('answers the loader once and then the stored value, unless a refresh is forced', async () => {
    const loader = vi.fn().mockResolvedValueOnce({ n: 1 }).mockResolvedValueOnce({ n: 2 });
    await expect(cache.withCache('k', loader)).resolves.toEqual({ n: 1 });
    await expect(cache.withCache('k', loader)).resolves.toEqual({ n: 1 });
    await expect(cache.withCache('k', loader, { forceRefresh: true })).resolves.toEqual({ n: 2 });
    expect(loader).toHaveBeenCalledTimes(2);
  });

  it('trims an 11 MiB folder to at most 8 MiB, oldest first, and drops unreadable files', async () => {
    for (let i = 0; i < 11; i += 1) {
      device.files.put(
        `${dir}/0f1e_entry-${i}.cache.json`,
        JSON.stringify({ data: i, timestamp: 1000 - i, ttl: 1e9, size: MIB, metadata: {} }),
      );
    }
    device.files.put(`${dir}/broken.cache.json`, '{');
    await cache.cleanup();
    const left = device.files.list(dir);
    expect(left).toHaveLength(8);
    expect(left).not.toContain('broken.cache.json');
    for (const oldest of [10, 9, 8]) expect(left).not.toContain(`0f1e_entry-${oldest}.cache.json`);
    const stats = await cache.getStats();
    expect(stats.fileSystem).toEqual({
      totalEntries: 8,
      totalSize: 8 * MIB,
      oldestEntry: 993,
      newestEntry: 1000,
    });
  });
});

describe('cache budgets', () => {
  it('refuse partitions that do not add up to the total', () => {
    expect(() => checkPartitions({ total: 10, a: 4, b: 5 })).toThrow(PARTITION_SUM_ERROR);
    expect(() => checkPartitions({ total: 9, a: 4, b: 5 })).not.toThrow();
  });
});
