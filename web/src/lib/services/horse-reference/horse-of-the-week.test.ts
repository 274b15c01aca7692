import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeNative, type FakeAnswer, type SentRequest } from '$lib/native/testing/fake-native';
import { clearMocks } from '$lib/native/mock';
import { advancedCache } from '$lib/services/cache';
import { wireBackendAsAtStart } from '../testing';
import { getHorseOfTheWeek, selectHorseOfTheWeek } from './horse-of-the-week';

vi.mock('$lib/services/auth/refresh', () => ({ getValidAuthToken: () => Promise.resolve('token-1') }));

const aurora = { horseName: 'Aurora', horseImagePath: 'http://127.0.0.1:7071/files/a.jpg', breed: 'arabian' };

let answer: FakeAnswer;
let requests: SentRequest[];

beforeEach(async () => {
  await wireBackendAsAtStart();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  requests = fakeNative({ http: () => answer }).requests;
});
afterEach(() => clearMocks());

describe('reading the horse of the week', () => {
  it('asks without sign-in and answers the horse', async () => {
    answer = { body: { success: true, data: aurora, message: 'Horse of the week found.' } };
    await expect(getHorseOfTheWeek(false)).resolves.toEqual(aurora);
    expect(requests[0]?.path).toBe('/get-current-horse-of-the-week');
    expect(requests[0]?.headers.authorization).toBeUndefined();
  });

  it.each([
    { case: 'no horse chosen', reply: { body: { success: false, data: null, message: 'None.' } } },
    { case: 'a server failure', reply: { status: 500, body: { message: 'boom' } } },
    { case: 'an answer without data', reply: { body: { success: true } } },
  ])('answers null for $case', async ({ reply }) => {
    answer = reply;
    await expect(getHorseOfTheWeek(false)).resolves.toBeNull();
  });

  it('reads through the response cache for an hour', async () => {
    answer = { body: { success: true, data: aurora } };
    const read = vi.spyOn(advancedCache, 'withCache');
    await getHorseOfTheWeek();
    expect(read).toHaveBeenCalledWith('current-horse-of-the-week', expect.any(Function), { ttl: 3600000 });
  });
});

describe('choosing the horse of the week', () => {
  it('sends notes only when there are some, and drops the cached weeks', async () => {
    answer = { body: { success: true, data: { weekNumber: 3 }, message: 'Horse selected for week 3.' } };
    const dropped = vi.spyOn(advancedCache, 'delete');

    await expect(selectHorseOfTheWeek('h1', '2026-01-12', '')).resolves.toEqual({ weekNumber: 3 });
    await selectHorseOfTheWeek('h1', '2026-01-12', 'Great mover');

    expect(requests.map((request) => JSON.parse(request.body!) as unknown)).toEqual([
      { horseId: 'h1', weekStartDate: '2026-01-12' },
      { horseId: 'h1', weekStartDate: '2026-01-12', notes: 'Great mover' },
    ]);
    expect(requests[0]?.headers.authorization).toBe('Bearer token-1');
    expect(dropped.mock.calls.slice(0, 3).map(([key]) => key)).toEqual([
      'current-horse-of-the-week',
      'horse-of-the-week-2026-01-12',
      'horse-of-the-week-current-week',
    ]);
  });

  it.each([
    {
      body: { success: false, message: 'The owner must have a profile image.' },
      message: 'The owner must have a profile image.',
    },
    { body: { success: false }, message: 'Failed to select horse of the week' },
  ])('fails with "$message" when the backend does not confirm', async ({ body, message }) => {
    answer = { body };
    const dropped = vi.spyOn(advancedCache, 'delete');
    await expect(selectHorseOfTheWeek('h1', '2026-01-12')).rejects.toThrow(message);
    expect(dropped).not.toHaveBeenCalled();
  });

  it('passes on a refusal', async () => {
    answer = { status: 403, body: { message: 'Administrator access is required.' } };
    await expect(selectHorseOfTheWeek('h1', '2026-01-12')).rejects.toMatchObject({ status: 403 });
  });
});
