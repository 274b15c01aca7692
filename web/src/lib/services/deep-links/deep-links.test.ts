import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from '$lib/native/mock';

const visited: string[] = [];
vi.mock('$app/navigation', () => ({
  goto: vi.fn((path: string) => Promise.resolve(void visited.push(path))),
}));

const { handleDeepLink, listenForDeepLinks } = await import('.');

const token = 'a'.repeat(32) + 'B'.repeat(32);
const opened = `/shared-analysis?token=${token}`;

beforeEach(() => {
  visited.length = 0;
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => clearMocks());

describe('handleDeepLink', () => {
  it.each([
    [`pelmora://shared-analysis?token=${token}`, opened],
    [`PELMORA://shared-analysis?token=${token}`, opened],
    [`pelmora://shared-analysis#token=${token}`, null],
    [`pelmora://shared-analysis?token=${token.slice(1)}`, null],
    [`pelmora://shared-analysis?token=${token.slice(1)}g`, null],
    [`pelmora://other?token=${token}`, null],
    [`https://pelmora.example/de/shared-analysis/#token=${token}`, opened],
    [`https://pelmora.example/de/shared-analysis/#token=${token.slice(1)}`, null],
    [`https://www.pelmora.example/shared-analysis?token=${token}`, opened],
    [`https://pelmora.example/shared-analysis?token=bad#token=${token}`, opened],
    [`https://pelmora.example/de/x/shared-analysis?token=${token}`, null],
    [`https://pelmora.example/horses?token=${token}`, null],
    [`http://pelmora.example/shared-analysis?token=${token}`, null],
    [`https://elsewhere.example/shared-analysis?token=${token}`, null],
    ['not a url', null],
  ])('%s', async (link, expected) => {
    await handleDeepLink(link);
    expect(visited).toEqual(expected ? [expected] : []);
  });
});

describe('listenForDeepLinks', () => {
  it('routes the event, then the start links, and stops listening when stopped', async () => {
    const native = mockIpc((cmd) => (cmd === 'plugin:deep-link|get_current' ? ['pelmora://start'] : 1));
    const route = vi.fn();
    const stop = listenForDeepLinks(route);
    await vi.waitFor(() => expect(native.listenerCount('deep-link')).toBe(1));
    native.emit('deep-link', 'pelmora://event');
    // The two roads are independent: their links may come in either order.
    await vi.waitFor(() =>
      expect(route.mock.calls.flat().sort()).toEqual(['pelmora://event', 'pelmora://start']),
    );
    stop();
    expect(native.listenerCount('deep-link')).toBe(0);
  });

  it('falls back to the window event when the subscription fails', async () => {
    mockIpc(() => null);
    const bridge = (
      window as unknown as { __PELMORA_IPC__: { invoke: (cmd: string, args: unknown) => unknown } }
    ).__PELMORA_IPC__;
    const invoke = bridge.invoke.bind(bridge);
    bridge.invoke = (cmd, args) =>
      cmd === 'plugin:event|listen' ? Promise.reject(new Error('no events')) : invoke(cmd, args);
    const stop = listenForDeepLinks();
    await vi.waitFor(() => expect(console.error).toHaveBeenCalled());
    window.dispatchEvent(
      new CustomEvent('deep-link', { detail: `pelmora://shared-analysis?token=${token}` }),
    );
    await vi.waitFor(() => expect(visited).toEqual([opened]));
    stop();
    window.dispatchEvent(
      new CustomEvent('deep-link', { detail: `pelmora://shared-analysis?token=${token}` }),
    );
    await Promise.resolve();
    expect(visited).toHaveLength(1);
  });
});
