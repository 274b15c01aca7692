import { afterEach, describe, expect, it } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import {
  onAppleOAuthToken,
  onGoogleOAuthCode,
  onGoogleOAuthToken,
  startAppleOAuthServer,
  startGoogleOAuthServer,
  type AppleOAuthToken,
} from './oauth';

afterEach(() => clearMocks());

describe('loopback sign-in servers', () => {
  it('start with the attempt secret and answer the port', async () => {
    const calls: [string, unknown][] = [];
    mockIpc((cmd, args) => {
      calls.push([cmd, args]);
      return 43117;
    });
    await expect(startGoogleOAuthServer('s-1')).resolves.toBe(43117);
    await expect(startAppleOAuthServer('n-1')).resolves.toBe(43117);
    expect(calls).toEqual([
      ['start_google_oauth_server', { state: 's-1' }],
      ['start_apple_oauth_server', { nonce: 'n-1' }],
    ]);
  });

  it('hand each result to its own listener until unlistened', async () => {
    const ipc = mockIpc(() => null);
    const seen: unknown[] = [];
    const stops = await Promise.all([
      onGoogleOAuthCode((code) => seen.push(['code', code])),
      onGoogleOAuthToken((token) => seen.push(['token', token])),
      onAppleOAuthToken((result) => seen.push(['apple', result])),
    ]);
    const apple: AppleOAuthToken = { id_token: 'eyJ', user: { name: { firstName: 'Ada', lastName: null } } };
    ipc.emit('google-oauth-code', '4/abc');
    ipc.emit('google-oauth-token', 'eyJhbGciOi');
    ipc.emit('apple-oauth-token', apple);
    for (const stop of stops) stop();
    ipc.emit('google-oauth-code', '4/late');
    expect(seen).toEqual([
      ['code', '4/abc'],
      ['token', 'eyJhbGciOi'],
      ['apple', apple],
    ]);
  });
});
