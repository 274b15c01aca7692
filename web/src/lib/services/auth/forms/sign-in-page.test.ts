import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from '$lib/native/mock';
import { SAVED_PROFILE_KEY } from '../saved-profile';
import { lostSession, sessionRecoveryActive } from '../state';
import { RECOVERY_WAIT_MS, SignInPage } from './sign-in-page.svelte';

const splash = vi.hoisted(() => ({ dismissAppSplash: vi.fn() }));
vi.mock('$lib/services/startup/splash', () => splash);
vi.mock('../restore', () => ({
  initializeAuth: vi.fn(() => Promise.resolve()),
  ensureAuthenticated: vi.fn(() => Promise.resolve(false)),
}));

const navigation = { toApp: vi.fn(), afterExternalSignIn: vi.fn() };
let page: SignInPage;

beforeEach(() => {
  vi.useFakeTimers();
  vi.clearAllMocks();
  localStorage.clear();
  mockIpc(() => null);
  // The restore found no session and started looking for one in the background, as it always does.
  sessionRecoveryActive.set(true);
  page = new SignInPage(navigation);
});
afterEach(() => {
  page.close();
  sessionRecoveryActive.set(false);
  clearMocks();
  vi.useRealTimers();
});

// How long after the page's start the splash was asked to go.
async function splashDismissedAfter(): Promise<number> {
  const started = Date.now();
  void page.open();
  await vi.waitUntil(
    async () => {
      await vi.advanceTimersByTimeAsync(100);
      return splash.dismissAppSplash.mock.calls.length > 0;
    },
    { timeout: 60_000 },
  );
  return Date.now() - started;
}

describe('the sign-in page hands the splash back', () => {
  it('at once on a device where nobody was signed in: there is no session to wait for', async () => {
    expect(await splashDismissedAfter()).toBeLessThan(500);
  });

  it('after the recovery wait on a device with a saved profile', async () => {
    localStorage.setItem(SAVED_PROFILE_KEY, JSON.stringify({ username: 'rider' }));
    expect(await splashDismissedAfter()).toBeGreaterThanOrEqual(RECOVERY_WAIT_MS);
  });

  it('as soon as the recovery ends without a session on such a device', async () => {
    localStorage.setItem(SAVED_PROFILE_KEY, JSON.stringify({ username: 'rider' }));
    setTimeout(() => sessionRecoveryActive.set(false), 1000);
    const after = await splashDismissedAfter();
    expect(after).toBeGreaterThanOrEqual(1000);
    expect(after).toBeLessThan(RECOVERY_WAIT_MS);
  });
});

describe('the reason for signing in again', () => {
  it('is told after a lost session, and not after an ordinary sign-out', () => {
    expect(page.sessionEndedNotice).toBe('');
    lostSession.set({ userId: 'user-1' });
    const again = new SignInPage(navigation);
    expect(again.sessionEndedNotice).toBe(
      'Your session has ended. Please sign in again; changes saved on this device will be sent once you are back.',
    );
    again.close();
    lostSession.set(null);
  });
});
