import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks } from '$lib/native/mock';
import { cleanupImageCaches, clearAllImageCaches, getImageCacheStats } from './image-cache';
import { fakeFolder, fakePictureNative, type FakeFolder } from './testing';

const MiB = 1024 * 1024;
let folder: FakeFolder;
let calls: { cmd: string }[];

// One-MiB pictures, alternating between the two folders, written one second apart (oldest first).
function fill(count: number, size = MiB) {
  for (let i = 0; i < count; i += 1) {
    const path = i % 2 === 0 ? `horse-images/horse-${i}.jpg` : `profile-images/user-${i}.jpg`;
    folder.put(path, size, 1_000 * (i + 1));
  }
}

beforeEach(() => {
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  folder = fakeFolder();
  calls = fakePictureNative(folder, () => ({ status: 404 })).calls;
});
afterEach(() => clearMocks());

describe('picture cache cleanup', () => {
  it('trims 12 MiB to at most 8 MiB, oldest pictures first', async () => {
    fill(12);
    await cleanupImageCaches();
    expect(folder.total()).toBe(8 * MiB);
    expect([...folder.files.keys()].sort()).toEqual(
      [4, 5, 6, 7, 8, 9, 10, 11]
        .map((i) => (i % 2 === 0 ? `horse-images/horse-${i}.jpg` : `profile-images/user-${i}.jpg`))
        .sort(),
    );
  });

  it('leaves exactly 10 MiB alone', async () => {
    fill(10);
    await cleanupImageCaches();
    expect(folder.files.size).toBe(10);
  });

  it('skips a picture that cannot be deleted and deletes the next one instead', async () => {
    fill(11);
    folder.refused.add('remove:horse-images/horse-0.jpg');
    await cleanupImageCaches();
    expect(folder.files.has('horse-images/horse-0.jpg')).toBe(true);
    expect(folder.total()).toBe(8 * MiB);
  });

  it('leaves out sub-folders and pictures whose details cannot be read', async () => {
    fill(12);
    folder.folders.add('horse-images/old');
    folder.refused.add('stat:horse-images/horse-0.jpg');
    await expect(getImageCacheStats()).resolves.toEqual({ totalFiles: 11, totalSize: 11 * MiB });
  });

  it('runs once for calls made while it runs', async () => {
    fill(12);
    const first = cleanupImageCaches();
    expect(cleanupImageCaches()).toBe(first);
    await first;
    expect(folder.total()).toBe(8 * MiB);
    expect(calls.filter((call) => call.cmd === 'plugin:fs|read_dir')).toHaveLength(2);
  });
});

describe('clearing and statistics', () => {
  it('empties both folders; a folder that cannot be read does not stop the other', async () => {
    fill(4);
    folder.refused.add('read_dir:profile-images');
    await clearAllImageCaches();
    expect([...folder.files.keys()].every((path) => path.startsWith('profile-images/'))).toBe(true);
    folder.refused.clear();
    await clearAllImageCaches();
    expect(folder.files.size).toBe(0);
  });

  it('counts nothing when the folders do not exist or cannot be read', async () => {
    await expect(getImageCacheStats()).resolves.toEqual({ totalFiles: 0, totalSize: 0 });
    fill(2);
    folder.refused.add('read_dir:horse-images');
    await expect(getImageCacheStats()).resolves.toEqual({ totalFiles: 0, totalSize: 0 });
  });
});
