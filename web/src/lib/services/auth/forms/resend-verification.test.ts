import { toast } from 'svelte-sonner';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ResendResult } from '../calls';

const results: ResendResult[] = [];
vi.mock('../calls', () => ({
  resendVerificationEmail: vi.fn(() => Promise.resolve(results.shift() ?? { success: true })),
}));
vi.mock('svelte-sonner', () => ({ toast: { success: vi.fn(), error: vi.fn() } }));

const { VerificationResender } = await import('./resend-verification.svelte');

const english = (key: string) =>
  ({
    'auth.resendVerificationEmail': 'Resend verification email',
    'auth.resendingVerification': 'Sending...',
  })[key] ?? key;

beforeEach(() => {
  vi.useFakeTimers();
  results.length = 0;
});
afterEach(() => vi.useRealTimers());

describe('resending the verification e-mail', () => {
  it.each([
    ['a success', { success: true }, 60, 'success', 'Verification email sent! Please check your inbox.'],
    [
      'a refusal with a wait',
      { success: false, message: 'Too soon', retryAfterSeconds: 120 },
      120,
      'error',
      'Too soon',
    ],
    [
      'a refusal without one',
      { success: false },
      0,
      'error',
      'Failed to resend verification email. Please try again.',
    ],
  ] as const)('%s', async (_case, result, seconds, kind, text) => {
    results.push(result);
    const resender = new VerificationResender();
    await resender.resend('a@b');
    expect(toast[kind]).toHaveBeenLastCalledWith(text);
    expect(resender.cooldownSeconds).toBe(seconds);
    expect(resender.disabled).toBe(seconds > 0);
    if (seconds === 0) return;
    expect(resender.label(english)).toBe(`Resend verification email (${seconds}s)`);
    await vi.advanceTimersByTimeAsync(1000);
    expect(resender.cooldownSeconds).toBe(seconds - 1);
    await vi.advanceTimersByTimeAsync((seconds - 1) * 1000);
    expect(resender.label(english)).toBe('Resend verification email');
    expect(resender.disabled).toBe(false);
  });

  it('shows "Sending..." while the request runs and ignores clicks meanwhile', async () => {
    const resender = new VerificationResender();
    const first = resender.resend('a@b');
    expect(resender.label(english)).toBe('Sending...');
    await resender.resend('a@b');
    await first;
    const { resendVerificationEmail } = await import('../calls');
    expect(resendVerificationEmail).toHaveBeenCalledTimes(1);
  });
});
