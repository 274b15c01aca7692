import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

type Splash = typeof import('./splash');

// Each test gets the module afresh: dismissal and the watchdog are once per page.
async function loadSplash(): Promise<Splash> {
  vi.resetModules();
  return import('./splash');
}

function mountSplash() {
  document.body.innerHTML = `
    <div id="app-splash" role="status">
      <div id="app-splash-recovery">
        <p id="app-splash-message">Pelmora is taking longer than expected to start.</p>
        <button id="app-splash-retry">Try again</button>
      </div>
    </div>`;
  return document.getElementById('app-splash')!;
}

function startedAgo(ms: number) {
  window.__pelmoraSplashStart = Date.now() - ms;
}

const FRAME = 20;

describe('splash', () => {
  let splash: HTMLElement;
  beforeEach(() => {
    vi.useFakeTimers();
    splash = mountSplash();
  });
  afterEach(() => {
    vi.useRealTimers();
    delete window.__pelmoraSplashStart;
    document.body.innerHTML = '';
  });

  it('a start done in 300 ms keeps the splash until 1610 ms after it began, then fades it out', async () => {
    const { dismissAppSplash } = await loadSplash();
    startedAgo(300);
    dismissAppSplash();
    await vi.advanceTimersByTimeAsync(1310 - 1);
    expect(splash).not.toHaveClass('app-splash-hide');
    await vi.advanceTimersByTimeAsync(1 + FRAME);
    expect(splash).toHaveClass('app-splash-hide');
    expect(splash.isConnected).toBe(true);
    await vi.advanceTimersByTimeAsync(300);
    expect(splash.isConnected).toBe(false);
  });

  it.each([
    { case: 'a start done in 3 s', start: () => startedAgo(3000) },
    { case: 'a page without a start time', start: () => delete window.__pelmoraSplashStart },
  ])('$case dismisses on the next frame', async ({ start }) => {
    const { dismissAppSplash } = await loadSplash();
    start();
    dismissAppSplash();
    await vi.advanceTimersByTimeAsync(FRAME);
    expect(splash).toHaveClass('app-splash-hide');
  });

  it('a second dismissal has no effect', async () => {
    const { dismissAppSplash } = await loadSplash();
    startedAgo(300);
    dismissAppSplash();
    startedAgo(5000);
    dismissAppSplash();
    await vi.advanceTimersByTimeAsync(FRAME);
    expect(splash).not.toHaveClass('app-splash-hide');
  });

  it('the watchdog fades out a splash that no screen claimed within 12 s', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { dismissAppSplash, startSplashWatchdog } = await loadSplash();
    startedAgo(0);
    startSplashWatchdog();
    await vi.advanceTimersByTimeAsync(12000 - 1);
    expect(splash).not.toHaveClass('app-splash-hide');
    await vi.advanceTimersByTimeAsync(1 + FRAME);
    expect(warn).toHaveBeenCalledWith('[splash] No screen claimed the splash; dismissing it.');
    expect(splash).toHaveClass('app-splash-hide');
    await vi.advanceTimersByTimeAsync(300);
    dismissAppSplash();
    expect(document.getElementById('app-splash')).toBeNull();
  });

  it('a dismissal disarms the watchdog', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { dismissAppSplash, startSplashWatchdog } = await loadSplash();
    startedAgo(0);
    startSplashWatchdog();
    await vi.advanceTimersByTimeAsync(5000);
    dismissAppSplash();
    await vi.advanceTimersByTimeAsync(20000);
    expect(warn).not.toHaveBeenCalled();
  });

  describe('slow start', () => {
    const translate = (key: string) => `«${key}»`;

    it('names the diagnosed problem in the user’s language after 2 s', async () => {
      const { probeSlowStart } = await loadSplash();
      const diagnose = vi.fn().mockResolvedValue('api-down');
      const load = vi.fn().mockResolvedValue(diagnose);
      const probing = probeSlowStart(translate, load);
      await vi.advanceTimersByTimeAsync(2000 - 1);
      expect(load).not.toHaveBeenCalled();
      await vi.advanceTimersByTimeAsync(1);
      await probing;
      expect(diagnose).toHaveBeenCalledWith(4000, 3000);
      expect(document.getElementById('app-splash-message')).toHaveTextContent('«common.splashServerDown»');
      expect(document.getElementById('app-splash-retry')).toHaveTextContent('«common.retry»');
      expect(splash.dataset.problem).toBe('api-down');
      expect(splash).toHaveClass('app-splash-slow');
    });

    it.each([
      { problem: 'offline', key: 'common.splashOffline' },
      { problem: 'no-internet', key: 'common.splashNoInternet' },
      { problem: 'api-slow', key: 'common.splashServerSlow' },
    ])('the problem $problem reads $key', async ({ problem, key }) => {
      const { probeSlowStart } = await loadSplash();
      const probing = probeSlowStart(translate, () =>
        Promise.resolve(() => Promise.resolve(problem as never)),
      );
      await vi.advanceTimersByTimeAsync(2000);
      await probing;
      expect(document.getElementById('app-splash-message')).toHaveTextContent(`«${key}»`);
    });

    it('a healthy connection leaves the splash as it is', async () => {
      const { probeSlowStart } = await loadSplash();
      const probing = probeSlowStart(translate, () => Promise.resolve(() => Promise.resolve(null)));
      await vi.advanceTimersByTimeAsync(2000);
      await probing;
      expect(splash).not.toHaveAttribute('data-problem');
      expect(splash).not.toHaveClass('app-splash-slow');
    });

    it('a screen that arrived meanwhile makes the probe stop before loading the diagnosis', async () => {
      const { dismissAppSplash, probeSlowStart } = await loadSplash();
      const load = vi.fn();
      const probing = probeSlowStart(translate, load);
      startedAgo(1000);
      dismissAppSplash();
      await vi.advanceTimersByTimeAsync(2000);
      await probing;
      expect(load).not.toHaveBeenCalled();
    });
  });
});
