import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeAnswer, SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import { freshOfflineServices } from '../testing';

let device: FakeDevice;
let s: Awaited<ReturnType<typeof freshOfflineServices>>;
let diary: typeof import('./index');
let answer: (request: SentRequest) => FakeAnswer;

beforeEach(async () => {
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  answer = () => ({ status: 500, body: { message: 'down' } });
  device = fakeDevice({ http: (request) => answer(request) });
  s = await freshOfflineServices(device);
  diary = await import('./index');
});
afterEach(() => device.dispose());

const entry = (diaryId: string, extra: Record<string, unknown> = {}) => ({
  diaryId,
  horseId: 'h1',
  category: 'shoeing',
  field2: '2025-01-10',
  createdAt: '2025-01-10T08:00:00Z',
  updatedAt: '',
  ...extra,
});
const ids = (list: { diaryId: string }[]) => list.map((e) => e.diaryId);
const sent = () => device.requests.map((r) => `${r.method} ${r.path}`);
const queued = async () => (await s.syncQueue.getQueue()).map((c) => [c.operation, c.entityId]);

describe('reading a horse diary', () => {
  it('follows the cursor pages and keeps the normalised entries offline', async () => {
    answer = (r) =>
      r.path.includes('cursor=c2')
        ? { body: { items: [entry('d3')], nextCursor: null, hasMore: false } }
        : r.path.includes('cursor=c1')
          ? { body: { items: [entry('d2')], nextCursor: 'c2', hasMore: true } }
          : { body: { items: [entry('d1')], nextCursor: 'c1', hasMore: true }, headers: { etag: '"v1"' } };
    const list = await diary.getHorseDiaries('h1');
    expect(ids(list)).toEqual(['d1', 'd2', 'd3']);
    expect(list[0]).toMatchObject({ id: 'd1', updatedAt: '2025-01-10T08:00:00Z' });
    expect(sent()).toEqual([
      'GET /horses/h1/diaries?limit=100',
      'GET /horses/h1/diaries?limit=100&cursor=c1',
      'GET /horses/h1/diaries?limit=100&cursor=c2',
    ]);
    expect(ids(await diary.getOfflineHorseDiaries('h1'))).toHaveLength(3);
    await expect(s.offlineDb.getCollectionEtag('diaries:h1:*')).resolves.toBe('"v1"');
  });

  it.each([
    ['a repeated cursor', { items: [entry('d9')], nextCursor: 'c1', hasMore: true }],
    ['a page without items', { nextCursor: 'c2', hasMore: true }],
  ])('answers from the offline copies after %s', async (_, second) => {
    await s.offlineDb.upsert('diaries', 'd0', entry('d0'));
    answer = (r) =>
      r.path.includes('cursor')
        ? { body: second }
        : { body: { items: [entry('d1')], nextCursor: 'c1', hasMore: true } };
    expect(ids(await diary.getHorseDiaries('h1'))).toEqual(['d0']);
  });

  it('takes a plain array whole, and a 304 answers the offline copies with the local changes', async () => {
    answer = () => ({ body: [entry('d1'), entry('d2')], headers: { etag: '"v1"' } });
    expect(ids(await diary.getHorseDiaries('h1', 'shoeing'))).toEqual(['d1', 'd2']);
    expect(sent()).toEqual(['GET /horses/h1/diaries?limit=100&category=shoeing']);

    answer = (r) => (r.method === 'PUT' ? { status: 503 } : { status: 304 });
    await diary.updateDiaryEntry('h1', 'd2', { category: 'shoeing', field4: 'Rossi' });
    const again = await diary.getHorseDiaries('h1', 'shoeing');
    expect(device.requests.at(-1)?.headers['if-none-match']).toBe('"v1"');
    expect(again.find((e) => e.diaryId === 'd2')?.field4).toBe('Rossi');
  });

  it('lays queued creates behind the server entries and leaves queued deletes out', async () => {
    s.connectivity.isOnline = false;
    const made = await diary.createDiaryEntry('h1', { category: 'feed', field1: 'grain' });
    expect(made.diaryId).toMatch(/^temp_\d+_[a-z0-9]{1,7}$/);
    await diary.deleteDiaryEntry('h1', 'd2');
    s.connectivity.isOnline = true;
    answer = () => ({ body: [entry('d1'), entry('d2')] });
    expect(ids(await diary.getHorseDiaries('h1'))).toEqual(['d1', made.diaryId]);
  });

  it('passes a refusal on instead of the offline copies', async () => {
    await s.offlineDb.upsert('diaries', 'd0', entry('d0'));
    answer = () => ({ status: 403, body: { message: 'no' } });
    await expect(diary.getHorseDiaries('h1')).rejects.toMatchObject({ status: 403 });
  });
});

describe('changing entries', () => {
  it('fails an online create that the backend refuses and queues nothing', async () => {
    await expect(diary.createDiaryEntry('h1', { category: 'feed', field1: 'grain' })).rejects.toMatchObject({
      status: 500,
    });
    await expect(queued()).resolves.toEqual([]);
  });

  it('sends empty values as null and a missing category as general', async () => {
    answer = (r) => ({ status: 201, body: { ...JSON.parse(r.body ?? '{}'), diaryId: 'd5', createdAt: 'x' } });
    await diary.createDiaryEntry('h1', { field1: '', field2: 'a' });
    expect(JSON.parse(device.requests[0]?.body ?? '')).toMatchObject({
      horseId: 'h1',
      category: 'general',
      field1: null,
      field2: 'a',
      field10: null,
    });
  });

  it.each([
    [404, { message: 'Diary entry deleted successfully' }],
    [503, { message: 'Diary entry deleted (pending sync)' }],
  ])('answers a delete that fails with %i as done', async (status, expected) => {
    answer = () => ({ status, body: { message: 'x' } });
    await expect(diary.deleteDiaryEntry('h1', 'd1')).resolves.toEqual(expected);
    await expect(queued()).resolves.toEqual(status === 404 ? [] : [['delete', 'd1']]);
  });

  it('refuses a forbidden delete with its own text', async () => {
    answer = () => ({ status: 403, body: { message: 'Forbidden' } });
    await expect(diary.deleteDiaryEntry('h1', 'd1')).rejects.toThrow(
      'You do not have permission to delete this diary entry',
    );
  });

  it('changes an entry made offline through the queue even online, so it is created once', async () => {
    s.connectivity.isOnline = false;
    const made = await diary.createDiaryEntry('h1', { category: 'feed', field1: 'grain' });
    s.connectivity.isOnline = true;
    answer = () => ({ status: 404, body: { message: 'not found' } });

    await diary.updateDiaryEntry('h1', made.diaryId, { category: 'feed', field1: 'bran' });
    expect(device.requests).toEqual([]);
    expect(
      (await s.syncQueue.getQueue()).map((c) => [c.operation, (c.body as { field1: string }).field1]),
    ).toEqual([
      ['create', 'grain'],
      ['update', 'bran'],
    ]);

    await expect(diary.deleteDiaryEntry('h1', made.diaryId)).resolves.toEqual({
      message: 'Diary entry deleted (pending sync)',
    });
    expect(device.requests).toEqual([]);
    await expect(queued()).resolves.toEqual([]);
    await expect(diary.getOfflineHorseDiaries('h1')).resolves.toEqual([]);
  });
});

describe('getDiaryCalendar', () => {
  it('asks with the filters and drops events outside them, dateTo excluded', async () => {
    const event = (date: string, horseId = 'h1') => ({ date, horseId, eventType: 'renewal', diaryId: 'd' });
    answer = () => ({
      body: [
        event('2024-01-31'),
        event('2024-02-01'),
        event('2024-02-29', 'h2'),
        event('2024-02-29'),
        event('2024-03-01'),
      ],
    });
    const events = await diary.getDiaryCalendar(
      { dateFrom: '2024-02-01', dateTo: '2024-03-01', horseId: 'h1' },
      false,
    );
    expect(events.map((e) => e.date)).toEqual(['2024-02-01', '2024-02-29']);
    const url = new URL(device.requests[0]?.url ?? '');
    expect(url.pathname.endsWith('/user/diary-calendar')).toBe(true);
    expect([...url.searchParams.keys()]).toEqual([
      'dateFrom',
      'dateTo',
      'horseId',
      'includeDocuments',
      'includeSuggestions',
      'documentTimeZone',
    ]);
  });

  it('keeps results until a diary change drops them', async () => {
    answer = (r) => (r.method === 'DELETE' ? { body: { message: 'deleted' } } : { body: [] });
    await diary.getDiaryCalendar({ dateFrom: '2024-02-01' });
    await diary.getDiaryCalendar({ dateFrom: '2024-02-01' });
    await diary.deleteDiaryEntry('h1', 'd1');
    await diary.getDiaryCalendar({ dateFrom: '2024-02-01' });
    expect(sent().filter((r) => r.includes('calendar'))).toHaveLength(2);
  });
});
