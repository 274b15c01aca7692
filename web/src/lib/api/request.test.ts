import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks } from '$lib/native/mock';
import { beginAccountSwitch, completeAccountSwitch } from './account-generation';
import { unwireBackendDoor, wireBackendDoor } from './backend-wiring';
import { AccountChangedError, ApiClientError } from './errors';
import { apiRequest, apiRequestWithMeta } from './request';
import { fakeNative, type FakeAnswer, type SentRequest, nativeFailure } from '../native/testing/fake-native';

const session = {
  getValidAuthToken: vi.fn<() => Promise<string | null>>(),
  refreshCurrentSession: vi.fn<() => Promise<string | null>>(),
};
const reporter = { reportClientError: vi.fn(() => Promise.resolve()) };

beforeEach(() => {
  wireBackendDoor({
    tokens: {
      valid: session.getValidAuthToken,
      held: () => null,
      refresh: session.refreshCurrentSession,
    },
    reportFailure: reporter.reportClientError,
  });
  session.getValidAuthToken.mockResolvedValue('token-1');
  session.refreshCurrentSession.mockResolvedValue(null);
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => {
  clearMocks();
  unwireBackendDoor();
});

function serve(answer: FakeAnswer | ((request: SentRequest) => FakeAnswer | Promise<FakeAnswer>)) {
  return fakeNative({ http: typeof answer === 'function' ? answer : () => answer });
}

describe('what is sent', () => {
  it('sends the application headers, a fresh correlation id and the bearer token', async () => {
    const native = serve({ body: { ok: true } });
    await apiRequest('/horses?page=1');
    const [sent] = native.requests;
    expect(sent?.url).toBe('http://127.0.0.1:7071/api/horses?page=1');
    expect(sent?.method).toBe('GET');
    expect(sent?.headers).toMatchObject({
      accept: 'application/json',
      'content-type': 'application/json',
      authorization: 'Bearer token-1',
      'x-app-platform': 'desktop-linux',
      'x-app-version': '1.4.2',
    });
    expect(sent?.headers['x-correlation-id']).toMatch(/^[0-9a-f-]{36}$/);
  });

  it.each([
    { method: 'GET', body: { a: 1 }, sent: null },
    { method: 'DELETE', body: { a: 1 }, sent: '{"a":1}' },
    { method: 'POST', body: 0, sent: null },
    { method: 'PATCH', body: '', sent: null },
  ])('$method with body $body sends $sent', async ({ method, body, sent }) => {
    const native = serve({ status: 204 });
    await apiRequest('/x', { method, body });
    expect(native.requests[0]?.body).toBe(sent);
  });

  it('sends a form as multipart, without the JSON content type and accept', async () => {
    const native = serve({ body: {} });
    const form = new FormData();
    form.append('aiRead', 'true');
    await apiRequest('/horses/h1/documents', { method: 'POST', body: form });
    const headers = native.requests[0]?.headers ?? {};
    expect(headers['content-type']).toMatch(/^multipart\/form-data; boundary=/);
    expect(headers.accept).toBeUndefined();
    expect(native.requests[0]?.body).toContain('name="aiRead"');
  });

  it('replaces a caller’s correlation and authorization headers', async () => {
    const native = serve({ body: {} });
    await apiRequest('/x', {
      headers: { 'x-correlation-id': 'mine', Authorization: 'Bearer other', 'If-None-Match': '"v1"' },
      correlationId: 'chosen',
    });
    expect(native.requests[0]?.headers).toMatchObject({
      'x-correlation-id': 'chosen',
      authorization: 'Bearer token-1',
      'if-none-match': '"v1"',
    });
  });

  it('sends no token and applies no guard when sign-in is not required', async () => {
    const native = serve({ body: { status: 'healthy' } });
    beginAccountSwitch();
    try {
      await expect(apiRequest('/health', { requiresAuth: false })).resolves.toEqual({ status: 'healthy' });
    } finally {
      completeAccountSwitch();
    }
    expect(native.requests[0]?.headers.authorization).toBeUndefined();
    expect(session.getValidAuthToken).not.toHaveBeenCalled();
  });

  it('fails with "Authentication required" before sending anything when no token can be had', async () => {
    const native = serve({ body: {} });
    session.getValidAuthToken.mockResolvedValue(null);
    await expect(apiRequest('/horses')).rejects.toThrow(/^Authentication required$/);
    expect(native.requests).toHaveLength(0);
  });
});

describe('answers', () => {
  it('answers not-modified with the entity tag, and apiRequest an empty object for it', async () => {
    serve({ status: 304, headers: { etag: '"v7"' } });
    const result = await apiRequestWithMeta('/horses', { headers: { 'If-None-Match': '"v7"' } });
    expect(result).toMatchObject({ data: null, status: 304, etag: '"v7"', notModified: true });
    await expect(apiRequest('/horses')).resolves.toEqual({});
  });

  it.each([
    { name: 'empty 200', answer: { status: 200, body: '' }, data: {} },
    { name: 'blank 200', answer: { status: 200, body: ' \n' }, data: {} },
    { name: '204', answer: { status: 204 }, data: {} },
    { name: 'JSON without its content type', answer: { body: '[1,2]' }, data: [1, 2] },
    {
      name: 'a success word',
      answer: { body: '  Operation successful \n' },
      data: { message: 'Operation successful' },
    },
    // A completed action confirmed in words of the service's own is not a failure.
    { name: 'plain confirmation', answer: { body: 'Horse archived' }, data: { message: 'Horse archived' } },
  ])('$name', async ({ answer, data }) => {
    serve(answer);
    const result = await apiRequestWithMeta('/x');
    expect(result.data).toEqual(data);
    expect(result.notModified).toBe(false);
  });

  it.each([
    {
      name: 'an HTML page',
      body: '<!DOCTYPE html><html><body>Gateway</body></html>',
      message:
        'Response parsing failed: Server returned non-JSON response: <!DOCTYPE html><html><body>Gateway</body></html>...',
    },
    {
      name: 'an overlong text',
      body: 'x'.repeat(301),
      message: `Response parsing failed: Server returned non-JSON response: ${'x'.repeat(100)}...`,
    },
  ])('fails on $name', async ({ body, message }) => {
    serve({ body, headers: { 'content-type': 'text/html' } });
    await expect(apiRequest('/x')).rejects.toThrow(message);
    expect(reporter.reportClientError).not.toHaveBeenCalled();
  });

  it('fails on broken JSON that claims to be JSON', async () => {
    serve({ body: '{"a":', headers: { 'content-type': 'application/json; charset=utf-8' } });
    await expect(apiRequest('/x')).rejects.toThrow(/^Response parsing failed: /);
  });
});

describe('failures', () => {
  it.each([
    { status: 422, body: { code: 'VALIDATION_ERROR', message: 'Bad' }, level: null },
    { status: 422, body: { message: 'Bad' }, level: 'warning' },
    { status: 404, body: { code: 'NOT_FOUND' }, level: null },
    { status: 409, body: {}, level: null },
    { status: 503, body: { code: 'RATE_LIMIT_EXCEEDED' }, level: 'error' },
    { status: 500, body: 'oops', level: 'error' },
  ])('$status $body is reported as $level', async ({ status, body, level }) => {
    serve({ status, body, headers: { 'x-correlation-id': 'server-id' } });
    const failure: unknown = await apiRequest('/horses/12?x=1', { method: 'PATCH', body: { a: 1 } }).catch(
      (error: unknown) => error,
    );
    expect(failure).toBeInstanceOf(ApiClientError);
    expect((failure as ApiClientError).status).toBe(status);
    expect((failure as ApiClientError).correlationId).toBe('server-id');
    if (level === null) expect(reporter.reportClientError).not.toHaveBeenCalled();
    else
      expect(reporter.reportClientError).toHaveBeenCalledWith((failure as ApiClientError).message, {
        endpoint: 'PATCH /horses/12?x=1',
        level,
        correlationId: 'server-id',
      });
  });

  it('refreshes once on 401 and repeats with the same correlation id and the new token', async () => {
    let calls = 0;
    const native = serve(() => (++calls === 1 ? { status: 401, body: {} } : { body: { ok: true } }));
    session.refreshCurrentSession.mockResolvedValue('token-2');
    session.getValidAuthToken.mockResolvedValueOnce('token-1').mockResolvedValueOnce('token-2');

    await expect(apiRequest('/horses')).resolves.toEqual({ ok: true });
    const [first, second] = native.requests;
    expect(second?.headers['x-correlation-id']).toBe(first?.headers['x-correlation-id']);
    expect(second?.headers.authorization).toBe('Bearer token-2');
    expect(session.refreshCurrentSession).toHaveBeenCalledTimes(1);
  });

  it('gives the 401 to the caller, unreported, when the repeat is refused too or nothing can refresh', async () => {
    serve({ status: 401, body: { code: 'UNAUTHORIZED' } });
    session.refreshCurrentSession.mockResolvedValue('token-2');
    await expect(apiRequest('/horses')).rejects.toMatchObject({ name: 'ApiClientError', status: 401 });
    expect(session.refreshCurrentSession).toHaveBeenCalledTimes(1);

    session.refreshCurrentSession.mockResolvedValue(null);
    await expect(apiRequest('/horses')).rejects.toMatchObject({ status: 401 });
    expect(reporter.reportClientError).not.toHaveBeenCalled();
  });

  it('passes a refresh failure on to the caller', async () => {
    serve({ status: 401, body: {} });
    session.refreshCurrentSession.mockRejectedValue(new Error('Session expired. Please login again.'));
    await expect(apiRequest('/horses')).rejects.toThrow('Session expired. Please login again.');
  });

  it('drops an answer that arrives after a sign-out, even a success', async () => {
    let answer!: (value: FakeAnswer) => void;
    serve(() => new Promise<FakeAnswer>((resolve) => (answer = resolve)));
    const request = apiRequest('/horses');
    await vi.waitFor(() => expect(answer).toBeDefined());
    beginAccountSwitch();
    answer({ body: [] });
    await expect(request).rejects.toBeInstanceOf(AccountChangedError);
    completeAccountSwitch();
  });

  it('passes a transport failure on unchanged and unreported', async () => {
    fakeNative({
      http: () => {
        nativeFailure('error sending request: connection refused');
      },
    });
    await expect(apiRequest('/horses')).rejects.toThrow('error sending request: connection refused');
    expect(reporter.reportClientError).not.toHaveBeenCalled();
  });
});
