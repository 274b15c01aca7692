import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeNative, type FakeAnswer, type SentRequest } from '$lib/native/testing/fake-native';
import { clearMocks } from '$lib/native/mock';
import { advancedCache } from '$lib/services/cache';
import { wireBackendAsAtStart } from './testing';
import {
  changePassword,
  deleteUser,
  getEmailChangeStatus,
  requestEmailChange,
  updateUserProfile,
} from './user-profile';

vi.mock('$lib/services/auth/refresh', () => ({ getValidAuthToken: () => Promise.resolve('token-1') }));

let answer: FakeAnswer;
let requests: SentRequest[];

beforeEach(async () => {
  await wireBackendAsAtStart();
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  requests = fakeNative({ http: () => answer }).requests;
});
afterEach(() => clearMocks());

describe('account calls', () => {
  it.each([
    { name: 'update', call: () => updateUserProfile('u/1', { username: 'ada' }), method: 'PUT' },
    { name: 'delete', call: () => deleteUser('u/1'), method: 'DELETE' },
  ])('$name drops every cached copy of the user after success', async ({ call, method }) => {
    answer = { body: { userId: 'u/1' } };
    const dropped = vi.spyOn(advancedCache, 'delete');
    await call();
    expect([requests[0]?.method, requests[0]?.path]).toEqual([method, '/users/u%2F1']);
    expect(dropped.mock.calls.map(([key]) => key)).toEqual(['user-profile', 'user-u/1', 'all-users']);
  });

  it('keeps the cache when the backend refuses the change', async () => {
    answer = { status: 400, body: { message: 'This username is already taken.' } };
    const dropped = vi.spyOn(advancedCache, 'delete');
    await expect(updateUserProfile('u1', { username: 'demo' })).rejects.toThrow(
      'This username is already taken.',
    );
    expect(dropped).not.toHaveBeenCalled();
  });

  it('sends the password change, the e-mail change and reads its status under the user', async () => {
    answer = { body: { hasPendingChange: false } };
    await changePassword('u1', 'old', 'new');
    await requestEmailChange('u1', 'new@x.test');
    await expect(getEmailChangeStatus('u1')).resolves.toEqual({ hasPendingChange: false });
    expect(requests.map((r) => [r.method, r.path, r.body && (JSON.parse(r.body) as unknown)])).toEqual([
      ['PUT', '/users/u1/password', { currentPassword: 'old', newPassword: 'new' }],
      ['POST', '/users/u1/change-email', { newEmail: 'new@x.test' }],
      ['GET', '/users/u1/email-change-status', null],
    ]);
  });
});
