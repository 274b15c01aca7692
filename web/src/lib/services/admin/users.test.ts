import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeNative, type FakeAnswer, type SentRequest } from '$lib/native/testing/fake-native';
import { clearMocks } from '$lib/native/mock';
import { ApiClientError } from '$lib/api/errors';
import { wireBackendAsAtStart } from '../testing';
import { adminUserName, pageRange, searchUsers, usersLoadErrorKey } from './users';

vi.mock('$lib/services/auth/refresh', () => ({ getValidAuthToken: () => Promise.resolve('token-1') }));

const user = (userId: string) => ({
  userId,
  username: userId,
  email: `${userId}@x.test`,
  isActive: true,
  horseCount: 0,
  analysisCount: 0,
});

let answer: FakeAnswer;
let requests: SentRequest[];

beforeEach(async () => {
  await wireBackendAsAtStart();
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  requests = fakeNative({ http: () => answer }).requests;
});
afterEach(() => clearMocks());

describe('searchUsers', () => {
  it('asks for the page with the search and sort, and answers a page that adds up', async () => {
    answer = { body: { items: [user('a'), user('b')], page: 2, pageSize: 20, total: 22 } };
    await expect(searchUsers(2, 'rider', 'lastLogin')).resolves.toMatchObject({ page: 2, total: 22 });
    expect(requests[0]?.method).toBe('POST');
    expect(requests[0]?.path).toBe('/users/manage/search');
    expect(JSON.parse(requests[0]!.body!)).toEqual({ page: 2, search: 'rider', sort: 'lastLogin' });
  });

  it.each([
    { case: 'another page than asked', body: { items: [], page: 2, pageSize: 20, total: 0 } },
    { case: 'items not a list', body: { items: {}, page: 1, pageSize: 20, total: 0 } },
    { case: 'a page size of 0', body: { items: [], page: 1, pageSize: 0, total: 0 } },
    {
      case: 'more items than the page holds',
      body: { items: [user('a'), user('b')], page: 1, pageSize: 1, total: 2 },
    },
    { case: 'a negative total', body: { items: [], page: 1, pageSize: 20, total: -1 } },
    { case: 'a fractional total', body: { items: [], page: 1, pageSize: 20, total: 1.5 } },
  ])('refuses $case', async ({ body }) => {
    answer = { body };
    await expect(searchUsers(1, '', 'newest')).rejects.toThrow(/^Invalid admin users page$/);
  });

  it.each([
    { case: 'a missing id', items: [{ ...user('a'), userId: undefined }] },
    { case: 'an empty id', items: [user('')] },
    { case: 'the same id twice', items: [user('a'), user('a')] },
  ])('refuses $case', async ({ items }) => {
    answer = { body: { items, page: 1, pageSize: 20, total: 2 } };
    await expect(searchUsers(1, '', 'newest')).rejects.toThrow('Invalid admin users page identifiers');
  });

  it('fails with the backend refusal and its status', async () => {
    answer = { status: 403, body: { message: 'Administrator access is required.', code: 'FORBIDDEN' } };
    const failure = await searchUsers(1, '', 'newest').catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(ApiClientError);
    expect((failure as ApiClientError).status).toBe(403);
  });
});

it('shows the first and last position of a page and the user by name', () => {
  expect(pageRange({ page: 1, pageSize: 20, total: 28 })).toEqual({ first: 1, last: 20 });
  expect(pageRange({ page: 2, pageSize: 20, total: 28 })).toEqual({ first: 21, last: 28 });
  expect(adminUserName({ firstName: ' Ada', lastName: 'Keller ', username: 'ada' })).toBe('Ada Keller');
  expect(adminUserName({ firstName: '', lastName: null, username: 'ada' })).toBe('ada');
});

it.each([
  [404, 'admin.users.apiUpdateRequired'],
  [403, 'admin.users.accessRequired'],
  [500, 'admin.users.loadError'],
])('a load failure with status %i shows %s', (status, key) => {
  const error = new ApiClientError('Refused.', { status, statusText: '', correlationId: '', body: null });
  expect(usersLoadErrorKey(error)).toBe(key);
  expect(usersLoadErrorKey(new Error('Invalid admin users page'))).toBe('admin.users.loadError');
});
