import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeDevice, FAKE_BASE_DIRS, type FakeDevice } from '$lib/native/testing';
import { signInAs } from '../testing';
import { errorStatus, isPermanentClientError } from './sync-errors';
import { SyncQueue } from './sync-queue';
import { diaryCreate, diaryDelete, horseCreate, horseDelete, horseUpdate } from './testing';
import type { QueuedChange } from './types';

let device: FakeDevice;
let queue: SyncQueue;
const FILE = `${FAKE_BASE_DIRS.AppData}/offline-data/sync-queue.json`;

const failure = (status: number | undefined, message = 'failed') =>
  Object.assign(new Error(message), { status });
const stored = (): QueuedChange[] => JSON.parse(device.files.text(FILE) ?? 'null') as QueuedChange[];

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(1_700_000_000_000);
  for (const level of ['warn', 'error'] as const) vi.spyOn(console, level).mockImplementation(() => {});
  device = fakeDevice();
  queue = new SyncQueue();
  signInAs('user-1');
});
afterEach(() => {
  vi.useRealTimers();
  signInAs(null);
  device.dispose();
});

describe('enqueue', () => {
  it('keeps one update per record, with the newest body, in its place', async () => {
    await queue.enqueue(horseCreate('temp_1'));
    await queue.enqueue(horseUpdate('h9', { name: 'first' }));
    await queue.enqueue(diaryCreate('h9', 'temp_2'));
    await queue.enqueue(horseUpdate('h9', { name: 'second' }));
    expect((await queue.getQueue()).map((c) => [c.operation, c.body])).toEqual([
      ['create', { name: 'Aurora' }],
      ['update', { name: 'second' }],
      ['create', { horseId: 'h9', category: 'vet', field1: 'about h9' }],
    ]);
    expect(stored()).toHaveLength(3);
    expect(stored()[0]).toMatchObject({ retries: 0, userId: 'user-1', createdAt: 1_700_000_000_000 });
    expect(stored()[0]?.id).toMatch(/^sq_1700000000000_[a-z0-9]{1,7}$/);
    expect(device.files.list(`${FAKE_BASE_DIRS.AppData}/offline-data`)).toEqual(['sync-queue.json']);
  });

  it('forgets every change of a record created offline when it is deleted, and queues nothing', async () => {
    await queue.enqueue(horseCreate('temp_1'));
    await queue.enqueue({
      ...horseCreate('temp_1'),
      operation: 'update',
      method: 'PUT',
      endpoint: '/horses/temp_1',
    });
    await queue.enqueue(horseCreate('temp_2', 'Brisko'));
    await queue.enqueue(horseDelete('temp_1'));
    expect((await queue.getQueue()).map((c) => c.entityId)).toEqual(['temp_2']);
  });

  it('sets an unreadable file aside and starts empty', async () => {
    device.files.put(FILE, '[{"id": broken');
    await expect(queue.getQueue()).resolves.toEqual([]);
    expect(device.files.list(`${FAKE_BASE_DIRS.AppData}/offline-data`)).toEqual([
      'sync-queue.json.corrupt-1700000000000',
    ]);
    await queue.enqueue(horseCreate('temp_1'));
    expect(device.files.text(`${FILE}.corrupt-1700000000000`)).toBe('[{"id": broken');
  });
});

describe('a stored queue with entries that cannot be sent', () => {
  const DIR = `${FAKE_BASE_DIRS.AppData}/offline-data`;
  const ASIDE = `${FILE}.corrupt-1700000000000`;
  const good = {
    id: 'sq_1_a',
    entityType: 'horse',
    entityId: 'temp_1',
    operation: 'create',
    endpoint: '/horses',
    method: 'POST',
    body: { name: 'Aurora' },
    tempId: 'temp_1',
    createdAt: 1,
    retries: 0,
    userId: 'user-1',
  };
  const update = {
    ...good,
    id: 'sq_2_b',
    entityId: 'h%209',
    operation: 'update',
    endpoint: '/horses/h%209',
    method: 'PUT',
  };

  it.each<[string, unknown]>([
    ['a number', 1],
    ['null', null],
    ['a text', 'x'],
    ['a list', [good]],
    ['an object with an id only', { id: 'q1' }],
    ['a CONNECT', { ...good, id: 'sq_3', method: 'CONNECT' }],
    ['an entity of another kind', { ...good, id: 'sq_3', entityType: 'analysis' }],
    ['an address elsewhere', { ...good, id: 'sq_3', endpoint: 'https://elsewhere.example/horses' }],
    ['a path that climbs out', { ...good, id: 'sq_3', endpoint: '/horses/../users/me' }],
    ['a path with a query', { ...good, id: 'sq_3', endpoint: '/horses?admin=1' }],
    ['an id that would break a header', { ...good, id: 'sq_3\r\nX-Injected: 1' }],
    ['a second entry under a kept id', { ...good, body: { name: 'Twin' } }],
    ['negative retries', { ...good, id: 'sq_3', retries: -1 }],
    ['no creation time', { ...good, id: 'sq_3', createdAt: undefined }],
  ])('sets aside %s and keeps the changes around it in order', async (_case, entry) => {
    device.files.put(FILE, JSON.stringify([good, entry, update]));
    expect((await queue.getQueue()).map((change) => change.id)).toEqual(['sq_1_a', 'sq_2_b']);
    expect(stored().map((change) => change.id)).toEqual(['sq_1_a', 'sq_2_b']);
    expect(JSON.parse(device.files.text(ASIDE) ?? 'null')).toEqual([
      JSON.parse(JSON.stringify(entry)) as unknown,
    ]);
  });

  it('replays the kept changes and those added later', async () => {
    device.files.put(
      FILE,
      JSON.stringify([1, null, 'x', { id: 'q1' }, good, { ...good, id: 'sq_3', method: 'CONNECT' }]),
    );
    await queue.enqueue(horseCreate('temp_2', 'Brisko'));
    const sender = vi.fn((change: QueuedChange) => Promise.resolve({ horseId: `h-${change.entityId}` }));
    const results = await queue.processQueue(sender);
    expect(results.map((result) => [result.success, result.item.entityId])).toEqual([
      [true, 'temp_1'],
      [true, 'temp_2'],
    ]);
    expect(stored()).toEqual([]);
  });

  it('sets a list with nothing sendable aside whole and starts empty', async () => {
    const zeros = JSON.stringify(new Array(500_000).fill(0));
    device.files.put(FILE, zeros);
    await expect(queue.getQueue()).resolves.toEqual([]);
    expect(device.files.list(DIR)).toEqual(['sync-queue.json.corrupt-1700000000000']);
    expect(device.files.text(ASIDE)).toBe(zeros);
    await queue.enqueue(horseCreate('temp_1'));
    expect(stored().map((change) => change.entityId)).toEqual(['temp_1']);
  });
});

describe('replay', () => {
  it('sends a diary created under an offline horse to the horse’s new id, body included', async () => {
    await queue.enqueue(horseCreate('temp_H'));
    await queue.enqueue(diaryCreate('temp_H', 'temp_D'));
    await queue.enqueue(horseUpdate('temp_H', { name: 'Renamed' }));
    const sent: QueuedChange[] = [];
    const sender = vi.fn((change: QueuedChange) => {
      sent.push(change);
      return Promise.resolve(change.entityType === 'horse' ? { horseId: 'h-42' } : { diaryId: 'd-7' });
    });
    const results = await queue.processQueue(sender);
    expect(sent.map((c) => [c.endpoint, c.body])).toEqual([
      ['/horses', { name: 'Aurora' }],
      ['/horses/h-42/diaries', { horseId: 'h-42', category: 'vet', field1: 'about h-42' }],
      ['/horses/h-42', { name: 'Renamed' }],
    ]);
    expect(sent[2]?.entityId).toBe('h-42');
    expect(results.map((r) => r.success)).toEqual([true, true, true]);
    expect(device.files.text(FILE)).toBe('[]');
  });

  it('keeps the file true to what is left after every sent change, so a stop neither loses nor repeats one', async () => {
    await queue.enqueue(horseCreate('temp_H'));
    await queue.enqueue(diaryCreate('temp_H', 'temp_D'));
    await queue.enqueue(diaryDelete('temp_H', 'd-5'));
    const files: QueuedChange[][] = [];
    // The second change never answers: the application stops while it is on its way.
    const sender = vi.fn((change: QueuedChange) => {
      files.push(stored());
      return change.entityType === 'horse'
        ? Promise.resolve({ horseId: 'h-42' })
        : new Promise<never>(() => {});
    });
    void queue.processQueue(sender);
    await vi.waitFor(() => expect(sender).toHaveBeenCalledTimes(2));
    const onDisk = files[1] ?? [];
    expect(onDisk.map((c) => [c.operation, c.endpoint, c.entityId])).toEqual([
      ['create', '/horses/h-42/diaries', 'temp_D'],
      ['delete', '/horses/h-42/diaries/d-5', 'd-5'],
    ]);

    const restarted = new SyncQueue();
    const resent: QueuedChange[] = [];
    await restarted.processQueue((change) => {
      resent.push(change);
      return Promise.resolve({ diaryId: 'd-1' });
    });
    expect(resent.map((c) => c.endpoint)).toEqual(['/horses/h-42/diaries', '/horses/h-42/diaries/d-5']);
  });

  it('stops at a server error, keeping that change and the later ones in order', async () => {
    for (const id of ['a', 'b', 'c']) {
      await queue.enqueue(horseUpdate(id));
    }
    const sender = vi
      .fn()
      .mockResolvedValueOnce({})
      .mockRejectedValueOnce(failure(500, 'Internal error'))
      .mockResolvedValue({});
    const results = await queue.processQueue(sender);
    expect(sender).toHaveBeenCalledTimes(2);
    expect(results.map((r) => [r.success, r.error, r.status])).toEqual([
      [true, undefined, undefined],
      [false, 'Internal error', 500],
    ]);
    expect(stored().map((c) => [c.entityId, c.retries, c.lastError])).toEqual([
      ['b', 1, 'Internal error'],
      ['c', 0, undefined],
    ]);
  });

  it('drops a change the server refuses for good and goes on with the next', async () => {
    for (const id of ['gone', 'next']) {
      await queue.enqueue(horseUpdate(id));
    }
    const results: unknown[] = [];
    queue.onSyncResults((r) => results.push(...r));
    const sender = vi.fn().mockRejectedValueOnce(failure(404, 'Horse not found')).mockResolvedValue({});
    await queue.processQueue(sender);
    expect(results).toMatchObject([
      { success: false, discarded: true, status: 404, item: { entityId: 'gone', retries: 1 } },
      { success: true, item: { entityId: 'next' } },
    ]);
    expect(stored()).toEqual([]);
  });

  it('neither counts nor sends the changes of another account', async () => {
    await queue.enqueue(horseCreate('temp_1'));
    signInAs('user-2');
    await queue.enqueue(horseCreate('temp_2', 'Cometa'));
    expect(queue.pendingCount).toBe(1);
    const sender = vi.fn().mockResolvedValue({ horseId: 'h' });
    await queue.processQueue(sender);
    expect(sender).toHaveBeenCalledTimes(1);
    expect(stored().map((c) => [c.entityId, c.userId])).toEqual([['temp_1', 'user-1']]);
    signInAs(null);
    expect(queue.pendingCount).toBe(1);
  });

  it('sends nothing while signed out, and stops when another account signs in mid-replay', async () => {
    await queue.enqueue(horseCreate('temp_1'));
    await queue.enqueue(horseCreate('temp_2', 'Brisko'));
    signInAs(null);
    const sender = vi.fn().mockResolvedValue({ horseId: 'h' });
    await expect(queue.processQueue(sender)).resolves.toEqual([]);
    expect(sender).not.toHaveBeenCalled();

    signInAs('user-1');
    sender.mockImplementationOnce(() => {
      signInAs('user-2');
      return Promise.resolve({ horseId: 'h1' });
    });
    await queue.processQueue(sender);
    expect(sender).toHaveBeenCalledTimes(1);
    expect(stored().map((c) => [c.entityId, c.retries])).toEqual([['temp_2', 0]]);
  });

  it('runs one replay at a time', async () => {
    await queue.enqueue(horseCreate('temp_1'));
    let answer: (value: unknown) => void = () => {};
    const first = queue.processQueue(() => new Promise((resolve) => (answer = resolve)));
    await expect(queue.processQueue(vi.fn())).resolves.toEqual([]);
    expect(queue.isSyncing).toBe(true);
    answer({ horseId: 'h1' });
    await expect(first).resolves.toHaveLength(1);
    expect(queue.isSyncing).toBe(false);
  });
});

describe('permanent client errors', () => {
  it.each([
    [failure(404), 404, true],
    [failure(403), 403, true],
    [failure(401), 401, false],
    [failure(408), 408, false],
    [failure(425), 425, false],
    [failure(429), 429, false],
    [failure(503), 503, false],
    [new Error('API error 422: {"message":"bad"}'), 422, true],
    [new Error('Request failed with status 409'), 409, true],
    [new Error('Server error 503'), 503, false],
    [new Error('server ERROR\t404 while saving'), 404, true],
    [new Error('status:404'), null, false],
    [new Error('connection refused'), null, false],
  ])('%o has status %s and is permanent: %s', (error, status, permanent) => {
    expect(errorStatus(error)).toBe(status);
    expect(isPermanentClientError(error)).toBe(permanent);
  });
});
