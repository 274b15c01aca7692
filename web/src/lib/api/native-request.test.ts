import { afterEach, describe, expect, it, vi } from 'vitest';
import { clearMocks } from '$lib/native/mock';
import { beginAccountSwitch, completeAccountSwitch } from './account-generation';
import { unwireBackendDoor, wireBackendDoor } from './backend-wiring';
import { AccountChangedError } from './errors';
import {
  NativeCommandError,
  nativeApiRequest,
  nativeUploadAnalysisVideo,
  toNativeCommandError,
} from './native-request';
import { fakeNative, nativeFailure } from '../native/testing/fake-native';

afterEach(() => {
  clearMocks();
  unwireBackendDoor();
});

describe('toNativeCommandError', () => {
  const html = '<!DOCTYPE html><html><body>Bad gateway</body></html>';
  it.each([
    {
      text: 'API error 404: {"error":"Horse not found","code":"NOT_FOUND"}',
      message: 'Horse not found',
      status: 404,
      data: { error: 'Horse not found', code: 'NOT_FOUND' },
    },
    { text: 'API error 400: {"message":"Bad","error":"Worse"}', message: 'Bad', status: 400 },
    { text: 'API error 500: [1,2]', message: 'API error 500: [1,2]', status: 500, data: [1, 2] },
    { text: `API error 502: ${html}`, message: 'Server error 502', status: 502 },
    {
      text: 'Request failed with status 503: Service Unavailable',
      message: 'Service Unavailable',
      status: 503,
    },
    {
      text: 'AUTH_REQUIRED: Authentication required',
      message: 'Authentication required',
      code: 'AUTH_REQUIRED',
    },
    {
      text: 'AUTH_SESSION_EXPIRED: Refresh token rejected',
      message: 'Refresh token rejected',
      code: 'AUTH_SESSION_EXPIRED',
    },
    { text: 'no colon here', message: 'no colon here' },
    { text: `Upstream: ${'y'.repeat(400)}`, message: 'Server error' },
  ])('$text', ({ text, message, status, data, code }) => {
    const error = toNativeCommandError(text) as NativeCommandError;
    expect(error).toBeInstanceOf(NativeCommandError);
    expect(error.message).toBe(message);
    expect(error.status).toBe(status);
    if (data !== undefined) expect(error.data).toEqual(data);
    expect(error.code).toBe(code);
  });

  it('passes a failure that is not a text unchanged', () => {
    const original = new TypeError('boom');
    expect(toNativeCommandError(original)).toBe(original);
  });
});

describe('nativeApiRequest', () => {
  it('sends the request with its defaults and answers the reply', async () => {
    const native = fakeNative({ commands: { native_api_request: () => ({ items: [] }) } });
    await expect(nativeApiRequest('/analyses')).resolves.toEqual({ items: [] });
    expect(native.calls[0]?.args).toEqual({
      request: {
        apiBaseUrl: 'http://127.0.0.1:7071/api',
        endpoint: '/analyses',
        method: 'GET',
        body: null,
        requiresAuth: true,
      },
    });
  });

  it('turns the failure text into an error with status and data', async () => {
    fakeNative({
      commands: {
        native_api_request: () => {
          nativeFailure('API error 409: {"error":"Already running"}');
        },
      },
    });
    await expect(nativeApiRequest('/analyses', { method: 'POST', body: { a: 1 } })).rejects.toMatchObject({
      message: 'Already running',
      status: 409,
      data: { error: 'Already running' },
    });
  });

  it('drops an answer that arrives after a sign-out, unless sign-in was not required', async () => {
    let answer!: (value: unknown) => void;
    fakeNative({ commands: { native_api_request: () => new Promise((resolve) => (answer = resolve)) } });
    const signedIn = nativeApiRequest('/analyses');
    await expect.poll(() => answer).toBeDefined();
    beginAccountSwitch();
    answer({});
    await expect(signedIn).rejects.toBeInstanceOf(AccountChangedError);
    const open = nativeApiRequest('/health', { requiresAuth: false });
    answer({ ok: true });
    await expect(open).resolves.toEqual({ ok: true });
    completeAccountSwitch();
  });

  describe('a refused session', () => {
    function wireRefresh(refresh: () => Promise<string | null>) {
      const renew = vi.fn(refresh);
      wireBackendDoor({
        tokens: { valid: () => Promise.resolve('t'), held: () => 't', refresh: renew },
        reportFailure: () => Promise.resolve(),
      });
      return renew;
    }

    it.each([
      ['the backend refused the token', 'API error 401: {"message":"expired"}'],
      ['the token store is empty', 'AUTH_REQUIRED: Authentication required'],
      ['the native renewal was refused', 'AUTH_SESSION_EXPIRED: Session expired. Please log in again.'],
    ])('is renewed once and the call made again when %s', async (_case, text) => {
      let calls = 0;
      const native = fakeNative({
        commands: {
          native_api_request: () => (++calls === 1 ? nativeFailure(text) : { horseId: 'h1' }),
        },
      });
      const renew = wireRefresh(() => Promise.resolve('new'));
      await expect(
        nativeApiRequest('/horses', { method: 'POST', body: {}, idempotencyKey: 'sq_1' }),
      ).resolves.toEqual({ horseId: 'h1' });
      expect(renew).toHaveBeenCalledTimes(1);
      // The repeat carries the same key, so the backend applies the change once.
      const keys = native.calls.map(
        (call) => (call.args.request as { idempotencyKey?: string }).idempotencyKey,
      );
      expect(keys).toEqual(['sq_1', 'sq_1']);
    });

    it('passes on the renewal failure, or the refusal when nothing can renew it, and tries once', async () => {
      const native = fakeNative({
        commands: { native_api_request: () => nativeFailure('API error 401: {"message":"expired"}') },
      });
      const expired = new Error('Session expired. Please login again.');
      wireRefresh(() => Promise.reject(expired));
      await expect(nativeApiRequest('/horses')).rejects.toBe(expired);
      wireRefresh(() => Promise.resolve(null));
      await expect(nativeApiRequest('/horses')).rejects.toMatchObject({ status: 401 });
      const renew = wireRefresh(() => Promise.resolve('new'));
      await expect(nativeApiRequest('/horses')).rejects.toMatchObject({ status: 401 });
      expect(renew).toHaveBeenCalledTimes(1);
      expect(native.calls).toHaveLength(4);
    });

    it('is not renewed for a call without sign-in or for other failures', async () => {
      fakeNative({
        commands: { native_api_request: () => nativeFailure('API error 403: {"message":"no"}') },
      });
      const renew = wireRefresh(() => Promise.resolve('new'));
      await expect(nativeApiRequest('/horses')).rejects.toMatchObject({ status: 403 });
      fakeNative({
        commands: { native_api_request: () => nativeFailure('API error 401: {"message":"no"}') },
      });
      await expect(nativeApiRequest('/health', { requiresAuth: false })).rejects.toMatchObject({
        status: 401,
      });
      expect(renew).not.toHaveBeenCalled();
    });
  });
});

describe('nativeUploadAnalysisVideo', () => {
  it('hands the queue item to the upload under its id', async () => {
    const native = fakeNative({
      commands: { native_upload_analysis_video: () => ({ analysisId: 'a1', status: 'in_queue' }) },
    });
    const item = {
      id: 'upload_1_abc',
      localVideoPath: '/data/queue/v.mp4',
      fileName: 'v.mp4',
      horseId: 'h1',
      direction: 'unknown',
      gait: 'walk',
      fps: 30,
      status: 'uploading',
    };
    await expect(nativeUploadAnalysisVideo(item)).resolves.toEqual({ analysisId: 'a1', status: 'in_queue' });
    expect(native.calls[0]?.args).toEqual({
      request: {
        apiBaseUrl: 'http://127.0.0.1:7071/api',
        localVideoPath: '/data/queue/v.mp4',
        fileName: 'v.mp4',
        clientUploadId: 'upload_1_abc',
        horseId: 'h1',
        direction: 'unknown',
        gait: 'walk',
        fps: 30,
      },
    });
  });
});
