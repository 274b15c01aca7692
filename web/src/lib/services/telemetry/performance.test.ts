import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { unwireBackendDoor, wireBackendDoor } from '$lib/api/backend-wiring';
import { resetDeviceInfoForTests } from '$lib/api/device';
import { clearMocks } from '$lib/native/mock';
import { fakeNative, type FakeAnswer, type FakeNative } from '$lib/native/testing/fake-native';
import {
  bufferedMetricsForTests,
  FLUSH_INTERVAL_MS,
  flushPerformanceMetrics,
  getNetworkClass,
  normalizeMetricRoute,
  recordPerformanceMetric,
  resetPerformanceTelemetryForTests,
  SESSION_KEY,
  startPerformanceTelemetry,
} from './performance';

let token: string | null = 'access-token';
let answer: FakeAnswer = { status: 202 };
let native: FakeNative;

beforeEach(() => {
  token = 'access-token';
  answer = { status: 202 };
  wireBackendDoor({
    tokens: {
      valid: () => Promise.resolve(token),
      held: () => token,
      refresh: () => Promise.resolve(null),
    },
    reportFailure: () => Promise.resolve(),
  });
  native = fakeNative({ http: () => answer, platform: 'macos', osVersion: '15.1', appVersion: '1.4.2' });
});

afterEach(() => {
  clearMocks();
  unwireBackendDoor();
  resetDeviceInfoForTests();
  resetPerformanceTelemetryForTests();
  sessionStorage.clear();
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const values = () => bufferedMetricsForTests().map((event) => event.value);
const sentBodies = () =>
  native.requests.map((request) => JSON.parse(request.body ?? 'null') as { events: { value: number }[] });
const record = (from: number, to: number) => {
  for (let value = from; value < to; value++) recordPerformanceMetric('route_transition_ms', value, '/app');
};

describe('normalizeMetricRoute', () => {
  it.each([
    ['/app/compare/3F2504E0-4F89-11D3-9A0C-0305E82C3301?tab=legs#top', '/app/compare/:id'],
    ['/app/horses/3f2504e0-4f89-11d3-9a0c-0305e82c3301/files', '/app/horses/:id/files'],
    ['/app/analyses/12345', '/app/analyses/:id'],
    ['/app/analyses/12345/result', '/app/analyses/:id/result'],
    ['/app/analyses/123abc', '/app/analyses/123abc'],
    ['/APP/Settings#x', '/app/settings'],
    [`/app/${'a'.repeat(200)}`, `/app/${'a'.repeat(95)}`],
  ])('%s is recorded as %s', (path, route) => {
    expect(normalizeMetricRoute(path)).toBe(route);
  });
});

describe('getNetworkClass', () => {
  it.each([
    [true, '4G', '4g'],
    [true, 'slow-2g', 'slow-2g'],
    [true, 'wifi', 'unknown'],
    [true, undefined, 'unknown'],
    [false, '4g', 'offline'],
  ])('online %s with %s is %s', (online, effectiveType, expected) => {
    vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(online);
    Object.defineProperty(navigator, 'connection', { value: { effectiveType }, configurable: true });
    expect(getNetworkClass()).toBe(expected);
    Reflect.deleteProperty(navigator, 'connection');
  });
});

describe('recording and sending', () => {
  it('ignores values that are negative or not finite, and rounds to two decimals', () => {
    for (const value of [-1, Number.POSITIVE_INFINITY, Number.NaN])
      recordPerformanceMetric('long_task_ms', value);
    recordPerformanceMetric('app_launch_cold_ms', 812.3456);
    expect(bufferedMetricsForTests()).toEqual([
      { name: 'app_launch_cold_ms', value: 812.35, networkClass: 'unknown' },
    ]);
  });

  it('signed out keeps the newest 100 and sends nothing; after sign-in it sends the oldest 25', async () => {
    token = null;
    record(0, 120);
    await flushPerformanceMetrics();
    expect(native.requests).toEqual([]);
    expect(values()).toEqual(Array.from({ length: 100 }, (_, index) => index + 20));

    token = 'access-token';
    await flushPerformanceMetrics();
    expect(native.requests).toHaveLength(1);
    const [request] = native.requests;
    expect(request?.method).toBe('POST');
    expect(request?.path).toBe('/telemetry/client');
    expect(Object.keys(request?.headers ?? {}).sort()).toEqual([
      'authorization',
      'content-type',
      'x-correlation-id',
    ]);
    expect(request?.headers.authorization).toBe('Bearer access-token');
    expect(request?.headers['content-type']).toBe('application/json');
    const body = sentBodies()[0] as unknown as Record<string, unknown>;
    expect(body).toMatchObject({ release: '1.4.2', platform: 'desktop-macos', osVersion: '15.1' });
    expect(sentBodies()[0]?.events.map((event) => event.value)).toEqual(
      Array.from({ length: 25 }, (_, index) => index + 20),
    );
    expect(sentBodies()[0]?.events[0]).toEqual({
      name: 'route_transition_ms',
      value: 20,
      route: '/app',
      networkClass: 'unknown',
    });
    expect(values()[0]).toBe(45);
  });

  it('puts a rejected batch back in front of what came meanwhile, and drops the newest beyond 100', async () => {
    let release: () => void = () => {};
    answer = { status: 500 };
    record(0, 10);
    native = fakeNative({
      http: () => new Promise<FakeAnswer>((resolve) => (release = () => resolve({ status: 500 }))),
    });
    const flushing = flushPerformanceMetrics();
    await vi.waitFor(() => expect(native.requests).toHaveLength(1));
    record(10, 100);
    // The size trigger does not start a second flush while one is on its way.
    expect(native.requests).toHaveLength(1);
    release();
    await flushing;
    expect(values()).toEqual(Array.from({ length: 100 }, (_, index) => index));
    token = null;
    record(100, 101);
    expect(values()[0]).toBe(1);
    expect(values().at(-1)).toBe(100);
  });

  it('starts a flush on its own once 25 timings wait', async () => {
    record(0, 24);
    expect(native.requests).toHaveLength(0);
    record(24, 25);
    await vi.waitFor(() => expect(native.requests).toHaveLength(1));
    await vi.waitFor(() => expect(values()).toEqual([]));
  });

  it('sends "unknown" for a device that cannot be read, without the system version', async () => {
    native = fakeNative({ http: () => answer, platform: 'macos', osVersion: '', appVersion: '' });
    recordPerformanceMetric('first_usable_screen_ms', 5, '/');
    await flushPerformanceMetrics();
    const body = sentBodies()[0] as unknown as Record<string, unknown>;
    expect(body.release).toBe('unknown');
    expect(body).not.toHaveProperty('osVersion');
  });
});

describe('startPerformanceTelemetry', () => {
  it('records a cold launch first and a warm one after a reload of the page', () => {
    token = null;
    startPerformanceTelemetry()();
    expect(sessionStorage.getItem(SESSION_KEY)).toBe('1');
    const stop = startPerformanceTelemetry();
    expect(bufferedMetricsForTests().map((event) => event.name)).toEqual([
      'app_launch_cold_ms',
      'app_launch_warm_ms',
    ]);
    expect(bufferedMetricsForTests()[0]).not.toHaveProperty('route');
    stop();
  });

  it('flushes on its schedule, when hidden and when stopped, and no more after', async () => {
    vi.useFakeTimers();
    const stop = startPerformanceTelemetry();
    await vi.advanceTimersByTimeAsync(FLUSH_INTERVAL_MS);
    expect(native.requests).toHaveLength(1);

    recordPerformanceMetric('route_transition_ms', 3, '/app');
    vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('hidden');
    document.dispatchEvent(new Event('visibilitychange'));
    await vi.advanceTimersByTimeAsync(0);
    expect(native.requests).toHaveLength(2);

    recordPerformanceMetric('route_transition_ms', 4, '/app');
    stop();
    await vi.advanceTimersByTimeAsync(0);
    expect(native.requests).toHaveLength(3);

    recordPerformanceMetric('route_transition_ms', 5, '/app');
    window.dispatchEvent(new Event('pagehide'));
    await vi.advanceTimersByTimeAsync(FLUSH_INTERVAL_MS * 2);
    expect(native.requests).toHaveLength(3);
  });
});
