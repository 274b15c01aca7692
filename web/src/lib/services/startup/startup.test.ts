import { afterEach, describe, expect, it, vi } from 'vitest';

// Every service the layouts start, replaced by a recorder, so that the order of the start steps
// and what their stop functions undo can be read from one log.
const log = vi.hoisted(() => [] as string[]);
const step = vi.hoisted(() => (name: string, answer: unknown = undefined) => (...args: unknown[]) => {
  log.push(args.length > 0 && typeof args[0] !== 'function' ? `${name} ${JSON.stringify(args[0])}` : name);
  return answer;
});
const reconnect = vi.hoisted(() => ({ listener: null as null | (() => unknown) }));

vi.mock('$lib/gait/joint-calibration-loader', () => ({ loadJointCalibration: step('loadJointCalibration') }));
vi.mock('$lib/services/startup/splash', () => ({
  startSplashWatchdog: step('startSplashWatchdog'),
  probeSlowStart: step('probeSlowStart', Promise.resolve()),
  dismissAppSplash: step('dismissAppSplash'),
}));
vi.mock('$lib/services/error-reporter', () => ({
  installErrorReporter: step('installErrorReporter', step('uninstallErrorReporter')),
}));
vi.mock('$lib/services/connectivity', () => ({
  isSilentApiError: () => false,
  connectivity: {
    init: step('connectivity.init', step('connectivity.stop')),
    onReconnect: (listener: () => unknown) => {
      log.push('connectivity.onReconnect');
      reconnect.listener = listener;
      return step('removeReconnectListener');
    },
  },
}));
vi.mock('$lib/services/cache/coordinator', () => ({
  appCacheCoordinator: { start: step('cacheCoordinator.start', step('cacheCoordinator.stop')) },
}));
vi.mock('$lib/services/core-data/core-data.svelte', () => ({
  coreDataStore: { start: step('coreDataStore.start', step('coreDataStore.stop')) },
}));
vi.mock('$lib/services/telemetry/performance', () => ({
  startPerformanceTelemetry: step('startPerformanceTelemetry', step('stopPerformanceTelemetry')),
  recordPerformanceMetric: step('recordPerformanceMetric'),
}));
vi.mock('$lib/services/updates/min-version-check.svelte', () => ({
  minVersionCheck: { init: step('minVersionCheck.init') },
}));
vi.mock('$lib/utils/scroll-lock', () => ({
  releaseStaleScrollLock: step('releaseStaleScrollLock', step('stopScrollLockGuard')),
}));
vi.mock('$lib/services/sync', () => ({
  syncService: {
    init: step('syncService.init', Promise.resolve()),
    triggerSync: step('syncService.triggerSync', Promise.resolve()),
    cleanup: step('syncService.cleanup'),
  },
}));
vi.mock('$lib/services/notifications.svelte', () => ({
  notificationStore: {
    fetchNotifications: step('fetchNotifications', Promise.resolve()),
    initSignalR: () => {
      log.push('initSignalR');
      return Promise.reject(new Error('hub down'));
    },
    destroySignalR: step('destroySignalR'),
  },
  startPushRegistration: step('startPushRegistration', Promise.resolve()),
  stopPushRegistration: step('stopPushRegistration'),
}));
vi.mock('$lib/i18n', () => ({
  t: { subscribe: (run: (value: unknown) => void) => (run((key: string) => key), () => {}) },
}));
vi.mock('$lib/services/locale-report', () => ({
  syncUserLocale: step('syncUserLocale', Promise.resolve()),
}));
vi.mock('$lib/services/analysis/telemetry/loader', () => ({
  loadAnalysisFunnel: () =>
    Promise.resolve({
      flushAnalysisFlows: step('flushAnalysisFlows', Promise.resolve()),
      trackAnalysisFunnel: step('trackAnalysisFunnel'),
    }),
}));
const navigate = vi.hoisted(() => vi.fn(() => Promise.resolve()));
vi.mock('$lib/services/action-url', () => ({ navigateToActionUrl: navigate }));

const { startRootLayout } = await import('./root-start');
const { startAppArea } = await import('./app-area-start');

// Past the next animation frame, on which the root layout records its first usable screen.
const settle = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));

afterEach(() => {
  log.length = 0;
});

describe('the root layout', () => {
  it('starts its steps in order and undoes them in order', async () => {
    const stop = startRootLayout('/app/horses');
    await settle();
    expect(log).toEqual([
      'loadJointCalibration "http://127.0.0.1:7071/api"',
      'startSplashWatchdog',
      'probeSlowStart',
      'dismissAppSplash',
      'installErrorReporter',
      'startPerformanceTelemetry',
      'connectivity.init',
      'releaseStaleScrollLock',
      'syncService.init',
      'minVersionCheck.init',
      'connectivity.onReconnect',
      'cacheCoordinator.start',
      'recordPerformanceMetric "first_usable_screen_ms"',
    ]);
    log.length = 0;
    stop();
    expect(log).toEqual([
      'uninstallErrorReporter',
      'stopPerformanceTelemetry',
      'connectivity.stop',
      'removeReconnectListener',
      'syncService.cleanup',
      'stopScrollLockGuard',
      'cacheCoordinator.stop',
    ]);
  });

  it('leaves the splash to the sign-in page, syncs when the backend is back, and starts no coordinator once undone', async () => {
    startRootLayout('/')();
    await settle();
    expect(log).not.toContain('cacheCoordinator.start');
    log.length = 0;
    const stop = startRootLayout('/');
    expect(log).not.toContain('dismissAppSplash');
    log.length = 0;
    reconnect.listener?.();
    expect(log).toEqual(['syncService.triggerSync']);
    await settle();
    stop();
  });
});

describe('the signed-in area', () => {
  it('starts its steps in order, ignoring their failures, and undoes them', async () => {
    const stop = startAppArea();
    await settle();
    expect(log).toEqual([
      'dismissAppSplash',
      'coreDataStore.start',
      'fetchNotifications',
      'initSignalR',
      'startPushRegistration',
      'syncUserLocale false',
      'flushAnalysisFlows true',
    ]);
    log.length = 0;
    stop();
    expect(log).toEqual(['destroySignalR', 'stopPushRegistration', 'coreDataStore.stop']);
    expect(window.__pelmoraNavigate).toBeUndefined();
  });

  it('records going to the background and flushes the funnel when visible again', async () => {
    const stop = startAppArea();
    await settle();
    log.length = 0;
    const visibility = vi.spyOn(document, 'visibilityState', 'get');
    visibility.mockReturnValue('hidden');
    document.dispatchEvent(new Event('visibilitychange'));
    visibility.mockReturnValue('visible');
    document.dispatchEvent(new Event('visibilitychange'));
    await settle();
    expect(log).toEqual(['trackAnalysisFunnel "app_backgrounded"', 'flushAnalysisFlows false']);
    stop();
    log.length = 0;
    document.dispatchEvent(new Event('visibilitychange'));
    await settle();
    expect(log).toEqual([]);
  });

  it('opens URLs handed in from outside while mounted, ignoring empty ones', () => {
    const stop = startAppArea();
    window.__pelmoraNavigate?.('');
    window.__pelmoraNavigate?.('/app/horses');
    expect(navigate.mock.calls).toEqual([['/app/horses']]);
    stop();
  });
});
