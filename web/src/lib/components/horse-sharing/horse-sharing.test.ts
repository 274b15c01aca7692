import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiClientError } from '$lib/api/errors';
import { englishDictionary, translate } from '$lib/i18n/translation';
import { currentUser } from '$lib/services/auth/state';
import { DEFAULT_SHARE_ACCESS, type HorseShare } from '$lib/services/horses';
import { HorseSharingState } from './horse-sharing.svelte';

const horses = vi.hoisted(() => ({
  getHorseShares: vi.fn(),
  getHorseTransfer: vi.fn(),
  shareHorse: vi.fn(),
  updateHorseShare: vi.fn(),
  removeHorseShare: vi.fn(),
  initiateHorseTransfer: vi.fn(),
  cancelHorseTransfer: vi.fn(),
}));
vi.mock('$lib/services/horses', async (original) => ({
  ...(await original<typeof import('$lib/services/horses')>()),
  ...horses,
}));

const toasts = vi.hoisted(() => ({ success: vi.fn(), error: vi.fn(), info: vi.fn() }));
vi.mock('svelte-sonner', async (original) => ({
  ...(await original<typeof import('svelte-sonner')>()),
  toast: toasts,
}));

const t = (key: string) => translate(englishDictionary, key);
const refused = (status: number, body: unknown = null) =>
  new ApiClientError('API error', { status, statusText: '', body } as never);
const share: HorseShare = { shareId: 's1', sharedWithUserId: 'u2', sharedWithUsername: 'bob' };

let sharing: HorseSharingState;
beforeEach(() => {
  vi.clearAllMocks();
  currentUser.set({
    token: 't',
    refreshToken: 'r',
    username: 'anna',
    email: 'anna@example.com',
    isEmailVerified: true,
  });
  sharing = new HorseSharingState(() => 'h 1', t);
});

describe('sharing', () => {
  it('a success shows the returned list and resets the form', async () => {
    horses.shareHorse.mockResolvedValue([share]);
    sharing.identity = '  bob ';
    sharing.access = { ...DEFAULT_SHARE_ACCESS, files: 'edit' };
    await sharing.share();
    expect(horses.shareHorse).toHaveBeenCalledWith('h 1', 'bob', { ...DEFAULT_SHARE_ACCESS, files: 'edit' });
    expect([sharing.shares, sharing.identity, sharing.access]).toEqual([[share], '', DEFAULT_SHARE_ACCESS]);
    expect(toasts.success).toHaveBeenCalledWith('Horse shared successfully');
  });

  it.each([
    ['anna@example.com', 400, 'Cannot share a horse with yourself'],
    ['bob', 400, "Couldn't share the horse. Try again."],
    ['nobody', 404, 'User not found'],
    ['bob', 500, "Couldn't share the horse. Try again."],
  ])('sharing with %s refused with %i says %j and keeps the input', async (identity, status, text) => {
    horses.shareHorse.mockRejectedValue(refused(status));
    sharing.identity = identity;
    await sharing.share();
    expect(toasts.error).toHaveBeenCalledWith(text);
    expect(sharing.identity).toBe(identity);
  });

  it('an empty identity sends nothing', async () => {
    sharing.identity = '   ';
    await sharing.share();
    expect(horses.shareHorse).not.toHaveBeenCalled();
  });
});

describe('transferring', () => {
  it('a 404 with a pending transfer read back is the invitation', async () => {
    horses.initiateHorseTransfer.mockRejectedValue(refused(404));
    horses.getHorseTransfer.mockResolvedValue({ toEmail: 'new@example.com', expiresAt: '2026-12-24' });
    sharing.transferIdentity = 'new@example.com';
    await sharing.sendTransfer();
    expect(toasts.info).toHaveBeenCalledWith(t('horses.sharing.transferInviteSent'));
    expect([sharing.transfer?.toEmail, sharing.transferIdentity]).toEqual(['new@example.com', '']);
  });

  it.each([
    [404, null, "Couldn't start the transfer. Try again."],
    [
      400,
      { error: 'The horse already has a pending transfer.' },
      'The horse already has a pending transfer.',
    ],
    [400, null, "Couldn't start the transfer. Try again."],
  ])('a %i refusal (body %j) says %j and keeps the input', async (status, body, text) => {
    horses.initiateHorseTransfer.mockRejectedValue(refused(status, body));
    horses.getHorseTransfer.mockResolvedValue(null);
    sharing.transferIdentity = 'someone';
    await sharing.sendTransfer();
    expect(toasts.error).toHaveBeenCalledWith(text);
    expect([sharing.transfer, sharing.transferIdentity]).toEqual([null, 'someone']);
  });
});

describe('changing and revoking', () => {
  it('a failed access change stays in edit mode; a revoke removes only its share', async () => {
    sharing.shares = [share, { ...share, shareId: 's2' }];
    sharing.startEditing(share);
    horses.updateHorseShare.mockRejectedValue(refused(500));
    await sharing.saveAccess();
    expect(sharing.editing).toEqual(share);
    horses.removeHorseShare.mockResolvedValue(undefined);
    await sharing.revoke(share);
    expect(sharing.shares.map((item) => item.shareId)).toEqual(['s2']);
  });
});
