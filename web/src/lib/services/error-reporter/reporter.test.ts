import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  fakeNative,
  nativeFailure,
  type FakeAnswer,
  type SentRequest,
} from '$lib/native/testing/fake-native';
import { clearMocks } from '$lib/native/mock';
import { wireBackendAsAtStart } from '../testing';

beforeEach(() => vi.resetModules());
afterEach(() => clearMocks());

async function reporterWith(options: {
  crash?: () => unknown;
  answer?: (request: SentRequest) => Promise<FakeAnswer>;
}) {
  const native = fakeNative({
    http: options.answer ?? (() => Promise.resolve({ status: 202, body: { received: true } })),
    commands: { take_pending_native_crash: options.crash ?? (() => null) },
  });
  const reporter = await import('./index');
  const state = await import('$lib/services/auth/state');
  await wireBackendAsAtStart();
  const reports = () =>
    native.requests.map((request) => JSON.parse(request.body ?? '{}') as Record<string, unknown>);
  return { native, reporter, state, reports };
}

describe('reportClientError', () => {
  it('sends a redacted report with the device, the breadcrumbs and the token held', async () => {
    const { native, reporter, state, reports } = await reporterWith({});
    state.currentUser.set({
      token: 'held',
      refreshToken: 'r',
      username: 'u',
      email: 'e',
      isEmailVerified: true,
    });
    reporter.addNavigationBreadcrumb('nav:/app/horses?search=ada@example.com');
    reporter.addNavigationBreadcrumb('nav:/app/horses/3f2504e0-4f89-11d3-9a0c-0305e82c3301');

    await reporter.reportClientError('Failed for ada@example.com at https://x.example/a', {
      source: 'video-editor',
      level: 'warning',
      stack: 'Error\n    at /home/ada/app.js:1',
      endpoint: 'get /horses/7?q=1',
      correlationId: 'c-1',
    });

    expect(native.requests[0]?.url).toBe('http://127.0.0.1:7071/api/errors');
    expect(native.requests[0]?.headers).toMatchObject({
      authorization: 'Bearer held',
      'x-correlation-id': 'c-1',
      'content-type': 'application/json',
    });
    expect(reports()[0]).toEqual({
      source: 'video-editor',
      level: 'warning',
      message: 'Failed for [email] at [url]',
      stack: 'Error\n    at [path]/app.js:1',
      endpoint: 'GET /horses/:id',
      correlationId: 'c-1',
      appVersion: '1.4.2',
      platform: 'desktop-linux',
      osVersion: '12',
      breadcrumbs: ['nav:/app/horses', 'nav:/app/horses/[id]'],
    });
  });

  it('keeps the newest ten breadcrumbs and sends signed out without a token', async () => {
    const { native, reporter, reports } = await reporterWith({});
    for (let i = 1; i <= 12; i++) reporter.addNavigationBreadcrumb(`nav:/page-${i}#top`);
    await reporter.reportClientError('boom');
    expect(native.requests[0]?.headers.authorization).toBeUndefined();
    expect(reports()[0]).toMatchObject({ source: 'frontend', level: 'error', message: 'boom' });
    expect(reports()[0]?.breadcrumbs).toEqual(Array.from({ length: 10 }, (_, i) => `nav:/page-${i + 3}`));
    expect(reports()[0]).not.toHaveProperty('stack');
  });

  it('drops a report while another is on its way, and ignored messages', async () => {
    let release!: () => void;
    const { reporter, reports } = await reporterWith({
      answer: () => new Promise((resolve) => (release = () => resolve({ status: 202 }))),
    });
    const first = reporter.reportClientError('first');
    await reporter.reportClientError('second');
    await vi.waitFor(() => expect(release).toBeDefined());
    release();
    await first;
    await reporter.reportClientError('  ResizeObserver loop limit exceeded');
    expect(reports().map((r) => r.message)).toEqual(['first']);
  });

  it('never fails, even when sending does', async () => {
    const { reporter } = await reporterWith({ answer: () => Promise.reject(new Error('offline')) });
    await expect(reporter.reportClientError('x')).resolves.toBeUndefined();
  });
});

describe('installErrorReporter', () => {
  it('reports uncaught errors and rejections, but not aborts', async () => {
    const { reporter, reports } = await reporterWith({});
    const remove = reporter.installErrorReporter();

    const error = new Error('uncaught');
    window.dispatchEvent(new ErrorEvent('error', { message: 'uncaught', error }));
    await vi.waitFor(() => expect(reports()).toHaveLength(1));
    for (const reason of [new DOMException('stop', 'AbortError'), 'plain text', { odd: true }]) {
      const event = new Event('unhandledrejection') as PromiseRejectionEvent;
      Object.assign(event, { reason });
      window.dispatchEvent(event);
      await new Promise((r) => setTimeout(r, 0));
    }
    remove();
    window.dispatchEvent(new ErrorEvent('error', { message: 'after removal' }));
    await new Promise((r) => setTimeout(r, 0));

    expect(reports().map((r) => r.message)).toEqual([
      'uncaught',
      'plain text',
      'Unhandled promise rejection',
    ]);
    expect(reports()[0]?.stack).toContain('uncaught');
  });

  it('reports a pending native crash once, after the report already on its way', async () => {
    let release!: () => void;
    let calls = 0;
    const { reporter, reports, native } = await reporterWith({
      crash: () => ({ kind: 'native_panic', location: 'native/app/setup.cpp:42', timestampMs: 1 }),
      answer: () =>
        ++calls === 1
          ? new Promise((resolve) => (release = () => resolve({ status: 202 })))
          : Promise.resolve({ status: 202 }),
    });
    const running = reporter.reportClientError('already sending');
    await vi.waitFor(() => expect(release).toBeDefined());
    reporter.installErrorReporter();
    await new Promise((r) => setTimeout(r, 10));
    release();
    await running;
    await vi.waitFor(() => expect(reports()).toHaveLength(2));

    expect(reports()[1]).toMatchObject({
      message: reporter.NATIVE_CRASH_MESSAGE,
      source: 'native-core',
      level: 'error',
      stack: 'native/app/setup.cpp:42',
    });
    expect(native.calls.filter((c) => c.cmd === 'take_pending_native_crash')).toHaveLength(1);
  });

  it.each([
    { name: 'no record', crash: () => null },
    { name: 'another kind', crash: () => ({ kind: 'other', location: 'x' }) },
    { name: 'a failing command', crash: () => nativeFailure('Invalid pending native crash record: EOF') },
  ])('reports nothing for $name', async ({ crash }) => {
    const { reporter, reports, native } = await reporterWith({ crash });
    reporter.installErrorReporter();
    await vi.waitFor(() => expect(native.calls).toHaveLength(1));
    await new Promise((r) => setTimeout(r, 10));
    expect(reports()).toHaveLength(0);
  });
});
