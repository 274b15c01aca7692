import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeToken, nativeFailure } from '$lib/native/testing/fake-native';
import { fakeDevice, FAKE_BASE_DIRS, type FakeDevice } from '$lib/native/testing';
import { freshOfflineServices } from '../testing';
import { horseCreate, horseUpdate } from './testing';

const toast = vi.hoisted(() => ({ success: vi.fn() }));
vi.mock('svelte-sonner', () => ({ toast }));

const VIDEOS = `${FAKE_BASE_DIRS.AppData}/offline-data/videos`;
let device: FakeDevice;
let s: Awaited<ReturnType<typeof freshOfflineServices>>;
let api: (request: { endpoint: string; method: string; body: unknown }) => unknown;
let upload: (request: Record<string, unknown>) => unknown;
let serverHorses: unknown[];

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] });
  vi.setSystemTime(20_000_000);
  for (const level of ['debug', 'info', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  api = (request) => (request.endpoint.endsWith('/diaries') ? [] : {});
  upload = () => ({ analysisId: 'new-analysis', status: 'in_queue' });
  serverHorses = [];
  device = fakeDevice({
    http: (request) => ({ body: request.path === '/horses' ? serverHorses : { items: [], totalCount: 0 } }),
    commands: {
      native_api_request: (args) => api(args.request as never),
      native_upload_analysis_video: (args) => upload(args.request as never),
    },
  });
  s = await freshOfflineServices(device);
});
afterEach(() => {
  s.syncService.cleanup();
  vi.useRealTimers();
  device.dispose();
});

async function queueVideo(id: string, fields: Record<string, unknown> = {}): Promise<void> {
  const localVideoPath = `${VIDEOS}/${id}.mp4`;
  device.files.put(localVideoPath, 'video');
  await s.offlineDb.upsert('video_uploads', id, {
    id,
    ownerUserId: 'user-1',
    horseId: 'h1',
    direction: 'unknown',
    gait: 'walk',
    localVideoPath,
    fileName: `${id}.mp4`,
    fileSize: 5,
    createdAt: 1,
    status: 'queued',
    retries: 0,
    ...fields,
  });
}

const uploads = () => device.called('native_upload_analysis_video');

describe('syncService', () => {
  it('sends a video queued before start 2000 ms after start, and says so', async () => {
    await queueVideo('upload_1', { status: 'uploading' });
    await s.syncService.init();
    // The session activates the queue for its user after the service has started.
    await s.videoQueue.activateForUser('user-1', { claimUnownedLegacyItems: true });
    expect(s.syncService.pendingVideoCount).toBe(1);
    await vi.advanceTimersByTimeAsync(1999);
    expect(uploads()).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    await vi.waitFor(() => expect(uploads()).toHaveLength(1));
    await vi.waitFor(() =>
      expect(toast.success).toHaveBeenCalledWith('Video sent: the analysis has started'),
    );
    expect(s.syncService.totalPendingCount).toBe(0);
    expect(s.syncService.lastSyncAt).not.toBeNull();
  });

  it('replays changes queued before start, though no video waits', async () => {
    await s.syncQueue.enqueue(horseUpdate('h1', { name: 'A' }));
    await s.syncService.init();
    expect(s.syncService.pendingSyncCount).toBe(1);
    await vi.advanceTimersByTimeAsync(2000);
    await vi.waitFor(() => expect(s.syncService.pendingSyncCount).toBe(0));
    expect(device.called('native_api_request')[0]).toMatchObject({
      request: { endpoint: '/horses/h1', method: 'PUT', body: { name: 'A' }, requiresAuth: true },
    });
  });

  it('sends every replayed change with its queue id as idempotency key, the same one when sent again', async () => {
    const create = await s.syncQueue.enqueue(horseCreate('temp_1'));
    const update = await s.syncQueue.enqueue(horseUpdate('h9', { name: 'B' }));
    await s.syncService.init();
    let tries = 0;
    api = (request) => {
      if (request.endpoint === '/horses' && request.method === 'POST' && ++tries === 1)
        return nativeFailure('API request failed: Operation timed out after 20000 milliseconds');
      return request.endpoint === '/horses' ? { horseId: 'h1' } : [];
    };
    await s.syncService.triggerSync();
    await s.syncService.triggerSync();
    const sent = device
      .called('native_api_request')
      .map((call) => call.request as { endpoint: string; method: string; idempotencyKey?: string })
      .map(({ endpoint, method, idempotencyKey }) => [method, endpoint, idempotencyKey]);
    expect(sent.filter(([method]) => method !== 'GET')).toEqual([
      ['POST', '/horses', create.id],
      ['POST', '/horses', create.id],
      ['PUT', '/horses/h9', update.id],
    ]);
    // Reads are repeated freely and carry no key.
    expect(sent.filter(([method]) => method === 'GET').every(([, , key]) => key === undefined)).toBe(true);
  });

  it.each([
    { when: 'before start', before: true },
    { when: 'after start, before the first flush', before: false },
  ])('replays a change queued $when 2000 ms after it is known', async ({ before }) => {
    if (before) await s.syncQueue.enqueue(horseUpdate('h1', { name: 'A' }));
    await s.syncService.init();
    if (!before) await s.syncQueue.enqueue(horseUpdate('h1', { name: 'A' }));
    await vi.advanceTimersByTimeAsync(1999);
    expect(device.called('native_api_request')).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(device.called('native_api_request')).not.toHaveLength(0);
  });

  describe('after a sign-in', () => {
    const signIn = (sub: string | null) => {
      s.currentUser.set(
        sub === null
          ? null
          : {
              token: fakeToken({ sub }),
              refreshToken: 'r',
              username: sub,
              email: 'e',
              isEmailVerified: true,
            },
      );
      if (sub !== null) s.completeAccountSwitch();
    };
    const sentChanges = () =>
      device
        .called('native_api_request')
        .filter((call) => (call.request as { method: string }).method !== 'GET');

    it.each([
      { who: 'the same account', sub: 'user-1', sent: 1, pending: 0 },
      { who: 'another account', sub: 'user-2', sent: 0, pending: 0 },
    ])('sends what waits by itself, once, only for its own account: $who', async ({ sub, sent, pending }) => {
      await s.syncQueue.enqueue(horseUpdate('h1', { name: 'A' }));
      signIn(null);
      await s.syncService.init();
      // Signed out, the start flush has nothing it may send.
      await vi.advanceTimersByTimeAsync(5000);
      expect(sentChanges()).toHaveLength(0);

      signIn(sub);
      await vi.advanceTimersByTimeAsync(2000);
      await vi.waitFor(() => expect(s.syncService.isSyncing).toBe(false));
      expect(sentChanges()).toHaveLength(sent);
      await s.syncService.triggerSync(true);
      expect(sentChanges()).toHaveLength(sent);
      expect(s.syncService.pendingSyncCount).toBe(pending);
      expect((await s.syncQueue.getQueue()).length).toBe(1 - sent);
    });
  });

  it('flushes a video retry that falls due in 300 ms after 1000 ms', async () => {
    await queueVideo('vq_1', { status: 'retry_wait', nextAttemptAt: 20_000_300 });
    await s.videoQueue.activateForUser('user-1');
    await s.syncService.init();
    expect(s.syncService.nextVideoRetryAt).toBe(20_000_300);
    await vi.advanceTimersByTimeAsync(999);
    expect(uploads()).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    await vi.waitFor(() => expect(uploads()).toHaveLength(1));
  });

  it('runs a forced flush asked for during a flush once that one ends, retry waits skipped', async () => {
    await queueVideo('vq_1', { status: 'retry_wait', nextAttemptAt: 20_000_000 + 3_600_000 });
    await s.videoQueue.activateForUser('user-1');
    await s.syncService.init();
    serverHorses = [{ horseId: 'h1' }];
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    api = async () => {
      await held;
      return [];
    };
    const running = s.syncService.triggerSync();
    await vi.waitFor(() => expect(device.called('native_api_request')).toHaveLength(1));
    const forced = s.syncService.triggerSync(true);
    expect(s.syncService.triggerSync(true)).toBe(forced);
    expect(uploads()).toHaveLength(0);
    release();
    await Promise.all([running, forced]);
    expect(uploads()).toHaveLength(1);
    expect(toast.success).toHaveBeenCalledWith('Video sent: the analysis has started');
  });

  it('does nothing offline', async () => {
    await queueVideo('vq_1');
    await s.videoQueue.activateForUser('user-1');
    s.connectivity.isOnline = false;
    await s.syncService.init();
    await vi.advanceTimersByTimeAsync(10_000);
    await s.syncService.triggerSync(true);
    expect(uploads()).toHaveLength(0);
  });

  it('publishes the texts of refused, failed and video errors, until dismissed', async () => {
    await s.syncQueue.enqueue(horseUpdate('gone'));
    await s.syncQueue.enqueue(horseUpdate('later'));
    await queueVideo('vq_1');
    await s.videoQueue.activateForUser('user-1');
    await s.syncService.init();
    api = (request) => {
      if (request.endpoint === '/horses/gone')
        return nativeFailure('API error 404: {"message":"Horse not found"}');
      if (request.endpoint === '/horses/later') return nativeFailure('API error 503: Service Unavailable');
      return [];
    };
    upload = () => nativeFailure('Upload failed: connection reset');
    await s.syncService.triggerSync();
    expect(s.syncService.syncErrors).toEqual([
      'SYNC_DISCARDED:404',
      'Service Unavailable',
      'VIDEO: connection reset',
    ]);
    expect(s.syncService.hasErrors).toBe(true);
    expect(s.syncService.pendingSyncCount).toBe(1);
    s.syncService.dismissErrors();
    expect(s.syncService.hasErrors).toBe(false);
  });

  it('counts a video sent at once as being sent, not as waiting, until it is through', async () => {
    await s.syncService.init();
    await s.videoQueue.activateForUser('user-1');
    device.files.put('/home/rider/clip.mp4', 'video');
    // As a new analysis hands its video over while online.
    await s.videoQueue.enqueueVideoPath('/home/rider/clip.mp4', {
      horseId: 'h1',
      direction: 'unknown',
      gait: 'walk',
      clientUploadId: 'upload_now',
      initialStatus: 'uploading',
    });
    let finish: (answer: unknown) => void = () => {};
    const sending = s.videoQueue.uploadItemNow(
      'upload_now',
      () => new Promise((resolve) => (finish = resolve)),
    );
    await vi.waitFor(() => expect(s.syncService.isUploadingVideos).toBe(true));
    expect([s.syncService.isBusy, s.syncService.pendingVideoCount]).toEqual([true, 1]);
    finish({ analysisId: 'a1' });
    await sending;
    expect([s.syncService.isUploadingVideos, s.syncService.isBusy]).toEqual([false, false]);
  });

  it('stores each horse’s diary after a flush, keyed by diary id', async () => {
    serverHorses = [{ horseId: 'h 1', createdAt: '2024-01-01T00:00:00Z' }, { horseId: 'h2' }];
    api = (request) => {
      if (request.endpoint === '/horses/h2/diaries') nativeFailure('API error 500: boom');
      return [
        { diaryId: 'd1', horseId: 'h 1', category: 'vet', createdAt: '2024-01-01T00:00:00Z' },
        { diaryId: 'd2', horseId: 'h 1', category: 'farrier', createdAt: 'c', updatedAt: 'u' },
      ];
    };
    await s.syncService.refreshLocalData();
    expect(
      device.called('native_api_request').map((call) => (call.request as { endpoint: string }).endpoint),
    ).toEqual(['/horses/h%201/diaries', '/horses/h2/diaries']);
    await expect(s.offlineDb.getById('diaries', 'd1')).resolves.toMatchObject({
      id: 'd1',
      updatedAt: '2024-01-01T00:00:00Z',
    });
    await expect(s.offlineDb.getById('diaries', 'd2')).resolves.toMatchObject({ id: 'd2', updatedAt: 'u' });
    expect(console.error).toHaveBeenCalledWith('Failed to refresh diaries for horse h2:', expect.anything());
  });
});
