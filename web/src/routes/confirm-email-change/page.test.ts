import { isHttpError, isRedirect } from '@sveltejs/kit';
import { describe, expect, it, vi } from 'vitest';
import type { LinkOutcome } from '$lib/services/auth/calls';

let outcome: LinkOutcome = { ok: true };
const dropped: string[] = [];
vi.mock('$lib/services/auth/calls', async (original) => ({
  ...(await original<object>()),
  confirmEmailChange: vi.fn(() => Promise.resolve(outcome)),
}));
vi.mock('$lib/services/cache', () => ({
  CacheKeys: { USER_PROFILE: 'user-profile' },
  advancedCache: { delete: vi.fn((key: string) => Promise.resolve(void dropped.push(key))) },
}));

const { load } = await import('./+page');

async function settle(search: string): Promise<unknown> {
  try {
    await load({ url: new URL(`app://localhost/confirm-email-change${search}`) } as Parameters<
      typeof load
    >[0]);
  } catch (thrown) {
    return thrown;
  }
  return 'drawn';
}

describe('the e-mail change link', () => {
  it.each([
    ['', { ok: true }, 400, 'Token is required'],
    ['?token=t', { ok: false, unreachable: false, message: 'Expired' }, 400, 'Expired'],
    [
      '?token=t',
      { ok: false, unreachable: true, message: 'Failed to confirm email change' },
      500,
      'Failed to confirm email change',
    ],
  ] as const)('%s %j fails the route with %i', async (search, result, status, message) => {
    outcome = result;
    const thrown = await settle(search);
    expect(isHttpError(thrown) && [thrown.status, thrown.body.message]).toEqual([status, message]);
  });

  it('a confirmed change drops the cached profile and opens the profile page', async () => {
    outcome = { ok: true };
    const thrown = await settle('?token=t');
    expect(isRedirect(thrown) && [thrown.status, thrown.location]).toEqual([
      302,
      '/app/user?email_changed=true',
    ]);
    expect(dropped).toEqual(['user-profile']);
  });
});
