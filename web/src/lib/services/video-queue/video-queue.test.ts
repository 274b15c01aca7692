import { Blob as NodeBlob } from 'node:buffer';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeDevice, FAKE_BASE_DIRS, type FakeDevice } from '$lib/native/testing';
import { calculateVideoRetryAt, classifyVideoUploadError } from './classify';
import { freshQueue, storedItem, VIDEOS } from './testing';
import { QueueTexts, type VideoUploadItem } from './types';

let device: FakeDevice;
let m: Awaited<ReturnType<typeof freshQueue>>;

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(50_000);
  for (const level of ['info', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  device = fakeDevice();
  m = await freshQueue();
});
afterEach(() => {
  vi.useRealTimers();
  device.dispose();
});

async function store(...records: object[]): Promise<void> {
  for (const item of records as Record<string, unknown>[]) {
    await m.offlineDb.upsert('video_uploads', String(item.id), item);
    if (typeof item.localVideoPath === 'string') device.files.put(item.localVideoPath, 'video');
  }
}

const queue = () => m.videoQueue.getQueue();
// The web view's file objects read their bytes with arrayBuffer(), which jsdom's lack.
const videoFile = (size: number, name: string) =>
  Object.assign(new NodeBlob([new Uint8Array(size)]) as unknown as Blob, { name });
const byId = async (id: string) => (await queue()).find((item) => item.id === id);

describe('activation', () => {
  it('recovers an interrupted upload as due at once, and sets unusable records aside', async () => {
    await store(
      storedItem({ id: 'upload_1', status: 'uploading', createdAt: 3 }),
      storedItem({ id: 'vq_empty', fileSize: 0, createdAt: 2 }),
      { ...storedItem({ id: 'vq_nohorse', createdAt: 1 }), horseId: undefined },
      storedItem({ id: 'vq_odd', status: 'paused' as never, createdAt: 4 }),
      storedItem({ id: 'vq_old', status: 'failed' as never, createdAt: 5 }),
      storedItem({ id: 'vq_done', status: 'uploaded' as never }),
    );
    await m.videoQueue.activateForUser(' user-1 ');

    expect((await queue()).map((item) => [item.id, item.status])).toEqual([
      ['vq_nohorse', 'failed_permanent'],
      ['vq_empty', 'failed_permanent'],
      ['upload_1', 'queued'],
      ['vq_odd', 'failed_permanent'],
      ['vq_old', 'retry_wait'],
    ]);
    expect(await byId('upload_1')).toMatchObject({
      nextAttemptAt: 50_000,
      lastError: QueueTexts.interrupted,
      failureKind: 'transient',
    });
    expect((await byId('vq_empty'))?.lastError).toBe(QueueTexts.incomplete);
    expect((await byId('vq_nohorse'))?.lastError).toBe(QueueTexts.incomplete);
    expect((await byId('vq_odd'))?.lastError).toBe(QueueTexts.invalid);
    // The repaired records are written back; the finished one is gone.
    const stored = await m.offlineDb.getById<VideoUploadItem>('video_uploads', 'upload_1');
    expect(stored?.status).toBe('queued');
    await expect(m.offlineDb.getById('video_uploads', 'vq_done')).resolves.toBeNull();
    expect(m.videoQueue.pendingCount).toBe(2);
    expect(m.videoQueue.permanentFailureCount).toBe(3);
  });

  it('deletes other accounts’ records with their copies, and claims unowned ones only when asked', async () => {
    const unowned = { ...storedItem({ id: 'vq_unowned', createdAt: 1 }), ownerUserId: undefined };
    await store(
      storedItem({ id: 'vq_other', ownerUserId: 'user-2' }),
      unowned,
      storedItem({ id: 'vq_mine', createdAt: 2 }),
    );
    await m.videoQueue.activateForUser('user-1', { claimUnownedLegacyItems: true });
    expect((await queue()).map((item) => [item.id, item.ownerUserId])).toEqual([
      ['vq_unowned', 'user-1'],
      ['vq_mine', 'user-1'],
    ]);
    expect(device.files.list(VIDEOS)).toEqual(['vq_mine.mp4', 'vq_unowned.mp4']);

    await store({ ...storedItem({ id: 'vq_stray' }), ownerUserId: undefined });
    m.videoQueue.suspend();
    await m.videoQueue.activateForUser('user-1');
    expect((await queue()).map((item) => item.id)).toEqual(['vq_unowned', 'vq_mine']);
    expect(device.files.has(`${VIDEOS}/vq_stray.mp4`)).toBe(false);
  });

  it('marks an item whose copy is gone, and prunes copies that no item names', async () => {
    await store(storedItem({ id: 'vq_kept' }), storedItem({ id: 'vq_lost' }));
    device.files.files.delete(`${VIDEOS}/vq_lost.mp4`);
    for (const name of ['vq_orphan.mp4', 'UPLOAD_orphan.mov', 'notes.txt'])
      device.files.put(`${VIDEOS}/${name}`, 'x');

    await m.videoQueue.activateForUser('user-1');
    expect(await byId('vq_lost')).toMatchObject({
      status: 'failed_permanent',
      failureKind: 'missing_file',
      lastError: QueueTexts.missingFile,
    });
    expect(device.files.list(VIDEOS)).toEqual(['notes.txt', 'vq_kept.mp4']);
  });

  it('takes over the older queue file when claiming, and discards it otherwise', async () => {
    const legacy = `${FAKE_BASE_DIRS.AppData}/offline-data/video-queue.json`;
    device.files.put(
      legacy,
      JSON.stringify([{ ...storedItem({ id: 'vq_legacy' }), ownerUserId: undefined }]),
    );
    device.files.put(`${VIDEOS}/vq_legacy.mp4`, 'video');
    await m.videoQueue.activateForUser('user-1', { claimUnownedLegacyItems: true });
    expect((await queue()).map((item) => [item.id, item.ownerUserId])).toEqual([['vq_legacy', 'user-1']]);
    expect(device.files.has(legacy)).toBe(false);

    device.files.put(legacy, '[]');
    m.videoQueue.suspend();
    await m.videoQueue.activateForUser('user-2');
    expect(device.files.has(legacy)).toBe(false);
  });

  it('refuses a blank user, and queueing before any activation', async () => {
    await expect(m.videoQueue.activateForUser('  ')).rejects.toThrow(QueueTexts.noUser);
    device.files.put('/home/rider/clip.mp4', 'video');
    await expect(
      m.videoQueue.enqueueVideoPath('/home/rider/clip.mp4', { horseId: 'h1', direction: 'd', gait: 'walk' }),
    ).rejects.toThrow(QueueTexts.unavailable);
    const empty = await m.videoQueue.processQueue(vi.fn());
    expect(empty).toEqual({
      uploaded: 0,
      retryScheduled: 0,
      permanentlyFailed: 0,
      errors: [],
      nextRetryAt: null,
    });
  });

  it('does not make a user active whose activation a sign-out overtook', async () => {
    await store(storedItem({ id: 'vq_a' }));
    const activating = m.videoQueue.activateForUser('user-1');
    m.beginAccountSwitch();
    await expect(activating).rejects.toMatchObject({ code: 'ACCOUNT_CHANGED' });
    expect(m.videoQueue.activeUserId).toBeNull();
    await expect(queue()).resolves.toEqual([]);
  });

  it('is activated through the auth session and suspended by the account reset', async () => {
    await store(storedItem({ id: 'vq_a' }));
    await m.uploadQueueActivationHandler()?.('user-1', false);
    expect(m.videoQueue.activeUserId).toBe('user-1');
    await m.runAccountResets('logout');
    expect(m.videoQueue.activeUserId).toBeNull();
    await expect(queue()).resolves.toEqual([]);
    await expect(m.offlineDb.getById('video_uploads', 'vq_a')).resolves.not.toBeNull();
  });
});

describe('queueing', () => {
  beforeEach(async () => {
    await m.videoQueue.activateForUser('user-1');
  });

  it.each([
    ['/home/rider/clip.MOV', undefined, 'mov'],
    ['/home/rider/clip.mp4', 'trimmed.final.webm', 'webm'],
    ['/home/rider/clip.mp4', 'noextension', 'mp4'],
    ['/home/rider/clip.mp4', 'folder.v2/clip', 'mp4'],
    ['C:\\videos\\ride.AVI', undefined, 'avi'],
    ['/home/rider/clip.mp4', 'weird.ext!ension', 'mp4'],
    ['/home/rider/clip.mp4', 'ride.mpeg4', 'mpeg4'],
    ['/home/rider/clip.mp4', 'ride.theora', 'mp4'],
  ])('copies %s (named %s) as .%s', async (source, fileName, extension) => {
    device.files.put(source, 'video-bytes');
    const item = await m.videoQueue.enqueueVideoPath(source, {
      horseId: 'h1',
      direction: 'unknown',
      gait: 'walk',
      fileName,
      clientUploadId: 'upload_1_abc',
      initialStatus: 'uploading',
    });
    expect(item).toMatchObject({
      id: 'upload_1_abc',
      fileName: `upload_1_abc.${extension}`,
      localVideoPath: `${VIDEOS}/upload_1_abc.${extension}`,
      fileSize: 11,
      status: 'uploading',
      lastAttemptAt: 50_000,
      ownerUserId: 'user-1',
    });
    await expect(m.offlineDb.getById('video_uploads', 'upload_1_abc')).resolves.toEqual(item);
  });

  it('leaves neither copy nor record when the record cannot be written', async () => {
    device.files.put('/home/rider/clip.mp4', 'video');
    device.sqlite.configDir = new Error('disk full');
    await expect(
      m.videoQueue.enqueueVideoPath('/home/rider/clip.mp4', { horseId: 'h1', direction: 'd', gait: 'walk' }),
    ).rejects.toThrow('disk full');
    expect(device.files.list(VIDEOS)).toEqual([]);
    await expect(queue()).resolves.toEqual([]);
  });

  it('writes a file object in pieces of 4 MiB', { timeout: 30_000 }, async () => {
    const file = videoFile(10_000_000, 'Ride.MP4');
    const item = await m.videoQueue.enqueueVideo(file, { horseId: 'h1', direction: 'd', gait: 'trot' });
    const writes = device.called('plugin:fs|write').map((args) => atob(String(args.data)).length);
    expect(writes).toEqual([4_194_304, 4_194_304, 1_611_392]);
    expect(item.fileName).toMatch(/^vq_50000_[a-z0-9]{1,7}\.mp4$/);
    expect(item.fileSize).toBe(10_000_000);
  });

  it('fails a short write and removes the partial file', async () => {
    device.files.writeLimit = 1000;
    await expect(
      m.videoQueue.enqueueVideo(videoFile(5000, 'a.mp4'), { horseId: 'h', direction: 'd', gait: 'g' }),
    ).rejects.toThrow('Incomplete local video write: 1000/5000 bytes');
    expect(device.files.list(VIDEOS)).toEqual([]);
  });
});

describe('sending', () => {
  beforeEach(async () => {
    await store(
      storedItem({ id: 'vq_1', createdAt: 1 }),
      storedItem({ id: 'vq_2', createdAt: 2 }),
      storedItem({ id: 'vq_3', createdAt: 3 }),
    );
    await m.videoQueue.activateForUser('user-1');
  });

  it('ends a flush at a transient failure, leaving the later items queued', async () => {
    const uploader = vi
      .fn()
      .mockRejectedValueOnce(Object.assign(new Error('Server error 503'), { status: 503 }));
    const result = await m.videoQueue.processQueue(uploader);
    expect(uploader).toHaveBeenCalledTimes(1);
    expect(result).toMatchObject({
      uploaded: 0,
      retryScheduled: 1,
      permanentlyFailed: 0,
      errors: ['Server error 503'],
    });
    expect((await queue()).map((item) => item.status)).toEqual(['retry_wait', 'queued', 'queued']);
    const retryAt = (await byId('vq_1'))?.nextAttemptAt ?? 0;
    expect(retryAt - 50_000).toBeGreaterThanOrEqual(12_000);
    expect(retryAt - 50_000).toBeLessThanOrEqual(18_000);
    expect(result.nextRetryAt).toBe(retryAt);
    expect(m.videoQueue.isUploading).toBe(false);
  });

  it('goes on after a permanent failure, and removes sent items with their copies', async () => {
    const uploader = vi
      .fn()
      .mockRejectedValueOnce(Object.assign(new Error('Too big'), { status: 413 }))
      .mockResolvedValue({ analysisId: 'a' });
    const result = await m.videoQueue.processQueue(uploader);
    expect(result).toMatchObject({ uploaded: 2, retryScheduled: 0, permanentlyFailed: 1 });
    expect((await queue()).map((item) => [item.id, item.status, item.retries])).toEqual([
      ['vq_1', 'failed_permanent', 1],
    ]);
    expect(device.files.list(VIDEOS)).toEqual(['vq_1.mp4']);
    expect(uploader.mock.calls.map(([item]) => (item as VideoUploadItem).status)).toEqual([
      'uploading',
      'uploading',
      'uploading',
    ]);

    await m.videoQueue.removePermanentFailures();
    await expect(queue()).resolves.toEqual([]);
    expect(device.files.list(VIDEOS)).toEqual([]);
  });

  it('takes waiting items only when due or forced, and never one that is being sent', async () => {
    const failing = vi.fn().mockRejectedValue(new Error('offline'));
    await m.videoQueue.uploadItemNow('vq_1', failing).catch(() => {});
    await m.videoQueue.uploadItemNow('vq_2', failing).catch(() => {});
    await m.videoQueue.uploadItemNow('vq_3', failing).catch(() => {});
    const uploader = vi.fn().mockResolvedValue({});
    await m.videoQueue.processQueue(uploader);
    expect(uploader).not.toHaveBeenCalled();
    await m.videoQueue.processQueue(uploader, { force: true });
    expect(uploader).toHaveBeenCalledTimes(3);
  });

  it('passes an immediate upload failure on and records it; a retry leaves a running upload alone', async () => {
    let finish: (value: unknown) => void = () => {};
    const slow = vi.fn(() => new Promise((resolve) => (finish = resolve)));
    await m.videoQueue.recordFailure('vq_1', Object.assign(new Error('conflict'), { status: 409 }));
    expect((await byId('vq_1'))?.nextAttemptAt).toBe(50_000 + 60_000);

    const sending = m.videoQueue.processQueue(slow, { force: true });
    await vi.waitFor(() => expect(slow).toHaveBeenCalled());
    await m.videoQueue.retryItem('vq_1');
    expect((await byId('vq_1'))?.status).toBe('uploading');
    await expect(m.videoQueue.processQueue(vi.fn())).resolves.toMatchObject({ uploaded: 0 });
    for (const calls of [2, 3]) {
      finish({});
      await vi.waitFor(() => expect(slow).toHaveBeenCalledTimes(calls));
    }
    finish({});
    await expect(sending).resolves.toMatchObject({ uploaded: 3 });

    await expect(m.videoQueue.uploadItemNow('missing', vi.fn())).rejects.toThrow(QueueTexts.notFound);
  });
});

describe('classifyVideoUploadError', () => {
  const failure = (status: number | undefined, message = 'failed', data?: unknown) =>
    Object.assign(new Error(message), { status, data });

  it.each([
    [failure(429, 'slow down', { retryAfterSeconds: 120 }), { kind: 'transient', retryAfterMs: 120_000 }],
    [failure(409), { kind: 'transient', retryAfterMs: 60_000 }],
    [failure(401, 'x', { retryAfterSeconds: 5 }), { kind: 'transient', retryAfterMs: 60_000 }],
    [failure(413), { kind: 'permanent' }],
    [failure(500, 'Horse Not Found'), { kind: 'permanent' }],
    [failure(503, 'x', { retry_after_seconds: 200_000 }), { kind: 'transient', retryAfterMs: 86_400_000 }],
    [failure(undefined, 'network down'), { kind: 'transient', retryAfterMs: 0 }],
  ])('%o is %o', (error, expected) => {
    expect(classifyVideoUploadError(error)).toMatchObject(expected);
  });

  it('names a missing error and keeps the text of a bare one', () => {
    expect(classifyVideoUploadError(undefined)).toEqual({
      kind: 'transient',
      message: 'Unknown upload error',
      retryAfterMs: 0,
    });
    expect(classifyVideoUploadError('only MP4 files').kind).toBe('permanent');
  });
});

describe('calculateVideoRetryAt', () => {
  // The first retry waits 15 s, spread from 80 to 120 percent by the random fraction.
  it.each([
    { random: 0, delayMs: 12_000 },
    { random: 0.25, delayMs: 13_500 },
    { random: 0.5, delayMs: 15_000 },
    { random: 0.999999, delayMs: 18_000 },
  ])('waits $delayMs ms for the first retry with the random fraction $random', ({ random, delayMs }) => {
    expect(calculateVideoRetryAt(1, 1_000, 0, () => random)).toBe(1_000 + delayMs);
  });

  it.each([
    [1, 0, 12_000, 18_000],
    [2, 0, 24_000, 36_000],
    [10, 0, 1_440_000, 2_160_000],
    [40, 0, 1_440_000, 2_160_000],
    [1, 60_000, 60_000, 60_000],
  ])('after %i failures with a least delay of %i lies in [%i, %i]', (retries, least, low, high) => {
    for (const random of [0, 0.5, 0.999999]) {
      const at = calculateVideoRetryAt(retries, 0, least, () => random);
      expect(at).toBeGreaterThanOrEqual(low);
      expect(at).toBeLessThanOrEqual(high);
    }
  });
});
