import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeDevice, FAKE_BASE_DIRS, type FakeDevice } from '$lib/native/testing';
import { MIB } from '$lib/services/cache';
import {
  CHAT_IMAGES_INDEX,
  cleanupChatImageCache,
  forgetChatImageIndexForTests,
  getChatImageCacheStats,
  getChatImages,
  saveChatImages,
  type ChatImageRecord,
} from './chat-images';

const dir = `${FAKE_BASE_DIRS.AppData}/ai-chat-images`;
const DAY = 86_400_000;
const jpeg = (text: string) => `data:image/jpeg;base64,${btoa(text)}`;
let device: FakeDevice;

const index = () =>
  JSON.parse(device.files.text(`${dir}/${CHAT_IMAGES_INDEX}`) ?? '{}') as Record<string, ChatImageRecord[]>;

// Images already on disk with their index, as an earlier run left them.
function stored(
  images: { messageId: string; name: string; size: number; lastAccessedAt: number; expiresAt?: number }[],
) {
  const entries: Record<string, ChatImageRecord[]> = {};
  for (const image of images) {
    const localPath = `${dir}/${image.name}`;
    device.files.put(localPath, new Uint8Array(image.size));
    (entries[image.messageId] ??= []).push({
      localPath,
      size: image.size,
      createdAt: image.lastAccessedAt,
      lastAccessedAt: image.lastAccessedAt,
      expiresAt: image.expiresAt ?? image.lastAccessedAt + 30 * DAY,
    });
  }
  device.files.put(`${dir}/${CHAT_IMAGES_INDEX}`, JSON.stringify(entries));
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(100 * DAY);
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  device = fakeDevice();
  forgetChatImageIndexForTests();
});
afterEach(() => {
  vi.useRealTimers();
  device.dispose();
});

describe('chat image cache', () => {
  it('skips a data URL that is not base64 and names the written file by its position', async () => {
    const urls = await saveChatImages('msg/1', ['data:image/jpeg,plain', jpeg('second')]);
    expect(urls).toHaveLength(1);
    expect(urls[0]).toContain(encodeURIComponent(`${dir}/msg_1_1.jpg`));
    expect(device.files.text(`${dir}/msg_1_1.jpg`)).toBe('second');
    expect(index()['msg/1']).toEqual([
      {
        localPath: `${dir}/msg_1_1.jpg`,
        size: 6,
        createdAt: 100 * DAY,
        lastAccessedAt: 100 * DAY,
        expiresAt: 130 * DAY,
      },
    ]);
  });

  it('replaces the images a message already had, deleting their files', async () => {
    await saveChatImages('m', [jpeg('a'), jpeg('b')]);
    await saveChatImages('m', ['no comma', jpeg('c')]);
    expect(device.files.has(`${dir}/m_0.jpg`)).toBe(false);
    expect(device.files.text(`${dir}/m_1.jpg`)).toBe('c');
    expect(index()['m']).toHaveLength(1);
    await saveChatImages('m', []);
    expect(index()).toEqual({});
  });

  it('forgets at start the expired images and those whose files were deleted elsewhere', async () => {
    stored([
      { messageId: 'old', name: 'old_0.jpg', size: 10, lastAccessedAt: 60 * DAY },
      { messageId: 'gone', name: 'gone_0.jpg', size: 10, lastAccessedAt: 99 * DAY },
      { messageId: 'kept', name: 'kept_0.jpg', size: 10, lastAccessedAt: 99 * DAY },
    ]);
    device.files.files.delete(`${dir}/gone_0.jpg`);
    await expect(getChatImageCacheStats()).resolves.toEqual({ totalSize: 10, totalFiles: 1 });
    expect(Object.keys(index())).toEqual(['kept']);
    expect(device.files.has(`${dir}/old_0.jpg`)).toBe(false);
  });

  it('deletes the least recently read image when 121 are stored', async () => {
    stored(
      Array.from({ length: 121 }, (_, i) => ({
        messageId: `m${i}`,
        name: `m${i}_0.jpg`,
        size: 1,
        lastAccessedAt: 99 * DAY - i,
      })),
    );
    await expect(getChatImageCacheStats()).resolves.toEqual({ totalSize: 120, totalFiles: 120 });
    expect(index()['m120']).toBeUndefined();
  });

  it('trims 21 MiB in 10 images to at most 16 MiB, oldest read first, and a read keeps an image', async () => {
    const size = 2.1 * MIB;
    stored(
      Array.from({ length: 10 }, (_, i) => ({
        messageId: `m${i}`,
        name: `m${i}_0.jpg`,
        size,
        lastAccessedAt: 90 * DAY + i,
      })),
    );
    await expect(getChatImages('m0')).resolves.toEqual([]);
    expect(Object.keys(index()).sort()).toEqual(['m3', 'm4', 'm5', 'm6', 'm7', 'm8', 'm9']);
    await getChatImages('m3');
    await saveChatImages('new', [jpeg('x'.repeat(6 * MIB))]);
    await cleanupChatImageCache();
    expect(Object.keys(index()).sort()).toEqual(['m3', 'm7', 'm8', 'm9', 'new']);
  });
});
