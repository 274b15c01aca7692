import { afterEach, describe, expect, it, vi } from 'vitest';

const toast = vi.hoisted(() => ({ info: vi.fn() }));
vi.mock('svelte-sonner', () => ({ toast }));

const translate = (key: string) => `text of ${key}`;

// The module reads the address it starts on when it loads: each case loads it afresh.
async function startOn(address: string) {
  history.replaceState({ router: 'state' }, '', address);
  vi.resetModules();
  return (await import('./web-process-notice')).noticeWebProcessEnded;
}

afterEach(() => {
  toast.info.mockReset();
  history.replaceState(null, '', '/');
});

describe('the notice of an ended web process', () => {
  it.each([
    ['/?webProcessEnded=1', '/'],
    ['/app/horses?tab=2&webProcessEnded=1#top', '/app/horses?tab=2#top'],
  ])('is shown once for %s, whose address becomes %s', async (address, cleaned) => {
    const notice = await startOn(address);
    notice(translate);
    expect(toast.info.mock.calls).toEqual([['text of notices.webProcessEnded']]);
    expect(location.pathname + location.search + location.hash).toBe(cleaned);
    expect(history.state).toEqual({ router: 'state' });
    notice(translate);
    expect(toast.info).toHaveBeenCalledTimes(1);
  });

  it.each(['/', '/?webProcessEnded=0', '/?other=1'])('is not shown for %s', async (address) => {
    const notice = await startOn(address);
    notice(translate);
    expect(toast.info).not.toHaveBeenCalled();
    expect(location.pathname + location.search).toBe(address);
  });

  it('is shown when the first load moved on to another address before the layout started', async () => {
    const notice = await startOn('/?webProcessEnded=1');
    history.pushState(null, '', '/app');
    notice(translate);
    expect(toast.info).toHaveBeenCalledTimes(1);
    expect(location.pathname + location.search).toBe('/app');
  });
});
