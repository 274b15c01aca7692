import { fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from '$lib/native/mock';
import type { LoginResult } from '$lib/services/auth/calls';

const visited: string[] = [];
const logins: [string, string][] = [];
let loginAnswer: Promise<LoginResult> = Promise.resolve({ success: true });
let signedIn = false;

vi.mock('$app/navigation', () => ({
  goto: vi.fn((path: string) => Promise.resolve(void visited.push(path))),
}));
vi.mock('$lib/services/auth/restore', () => ({
  initializeAuth: vi.fn(() => Promise.resolve()),
  ensureAuthenticated: vi.fn(() => Promise.resolve(signedIn)),
}));
vi.mock('$lib/services/auth/calls', async (original) => ({
  ...(await original<object>()),
  loginUser: vi.fn((identifier: string, password: string) => {
    logins.push([identifier, password]);
    return loginAnswer;
  }),
}));

const { default: Page } = await import('./+page.svelte');

const native = vi.fn((cmd: string): unknown => (cmd.startsWith('start_') ? 50000 : null));

beforeEach(() => {
  visited.length = 0;
  logins.length = 0;
  signedIn = false;
  loginAnswer = Promise.resolve({ success: true });
  native.mockClear();
  mockIpc(native);
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => clearMocks());

const type = (label: string, value: string) =>
  fireEvent.input(screen.getByLabelText(label), { target: { value } });
const submit = () => fireEvent.click(screen.getByRole('button', { name: 'Login' }));

describe('the sign-in page', () => {
  it('submitting both fields empty shows both errors and sends nothing', async () => {
    render(Page);
    await submit();
    expect(screen.getByText('Email or username is required')).toBeInTheDocument();
    expect(screen.getByText('Password is required')).toBeInTheDocument();
    expect(logins).toEqual([]);
  });

  it.each([
    ['Invalid email or password.', 'Invalid username or password.'],
    ['Invalid username or password.', 'Invalid username or password.'],
    [
      'Account blocked due to failed attempts. Check your email for instructions.',
      'Account blocked due to failed attempts. Check your email for instructions.',
    ],
  ])('a refusal "%s" shows "%s"', async (message, shown) => {
    loginAnswer = Promise.resolve({ success: false, message });
    render(Page);
    await type('Email or Username', '  rider@example.com ');
    await type('Password', 'wrong');
    await submit();
    expect(await screen.findByRole('alert')).toHaveTextContent(shown);
    expect(logins).toEqual([['rider@example.com', 'wrong']]);
  });

  it('an unverified account gets the resend button', async () => {
    loginAnswer = Promise.resolve({
      success: false,
      requiresEmailVerification: true,
      email: 'new@example.com',
    });
    render(Page);
    await type('Email or Username', 'newbie');
    await type('Password', 'pw');
    await submit();
    expect(await screen.findByRole('alert')).toHaveTextContent(
      'Please verify your email before logging in. Check your inbox.',
    );
    expect(screen.getByRole('button', { name: 'Resend verification email' })).toBeEnabled();
  });

  it('Google does nothing while a password sign-in runs; success opens the application', async () => {
    let finish!: (result: LoginResult) => void;
    loginAnswer = new Promise((resolve) => (finish = resolve));
    render(Page);
    await type('Email or Username', 'rider');
    await type('Password', 'pw');
    await submit();
    expect(screen.getByRole('button', { name: /Google/ })).toBeDisabled();
    await fireEvent.click(screen.getByRole('button', { name: /Google/ }));
    expect(native.mock.calls.filter(([cmd]) => cmd.startsWith('start_'))).toEqual([]);
    finish({ success: true });
    await vi.waitFor(() => expect(visited).toEqual(['/app']));
  });

  it('a signed-in user goes on to the application once the session check answers', async () => {
    signedIn = true;
    render(Page);
    await vi.waitFor(() => expect(visited).toEqual(['/app']));
  });
});
