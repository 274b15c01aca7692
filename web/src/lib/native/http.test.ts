import { afterEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import { fetch } from './http';

afterEach(() => clearMocks());

interface Head {
  status: number;
  statusText?: string;
  headers?: [string, string][];
  url?: string;
  body?: string;
}

function fakeNative(head: Head) {
  const handler = vi.fn((cmd: string, _args?: unknown): unknown => {
    switch (cmd) {
      case 'plugin:http|fetch':
        return 11;
      case 'plugin:http|fetch_send':
        return { statusText: '', headers: [], url: 'http://127.0.0.1:7071/api/x', ...head, rid: 12 };
      case 'plugin:http|fetch_read_body':
        return btoa(head.body ?? '');
      default:
        return null;
    }
  });
  mockIpc(handler);
  return handler;
}

describe('fetch', () => {
  it('sends method, URL, headers and the encoded body, and answers a standard response', async () => {
    const handler = fakeNative({
      status: 201,
      statusText: 'Created',
      headers: [
        ['Content-Type', 'application/json'],
        ['ETag', '"v1"'],
      ],
      body: '{"id":3}',
    });

    const response = await fetch('http://127.0.0.1:7071/api/x', {
      method: 'POST',
      headers: { 'X-Correlation-ID': 'c-1', 'Content-Type': 'application/json' },
      body: '{"a":1}',
      maxRedirections: 0,
    });

    expect(handler.mock.calls[0]).toEqual([
      'plugin:http|fetch',
      {
        method: 'POST',
        url: 'http://127.0.0.1:7071/api/x',
        headers: [
          ['content-type', 'application/json'],
          ['x-correlation-id', 'c-1'],
        ],
        data: btoa('{"a":1}'),
        maxRedirections: 0,
      },
    ]);
    expect(response.status).toBe(201);
    expect(response.ok).toBe(true);
    expect(response.statusText).toBe('Created');
    expect(response.url).toBe('http://127.0.0.1:7071/api/x');
    expect(response.headers.get('etag')).toBe('"v1"');
    await expect(response.json()).resolves.toEqual({ id: 3 });
  });

  it('sends no body for a GET and labels a form body as the browser would', async () => {
    const handler = fakeNative({ status: 200 });
    await fetch('http://127.0.0.1:7071/api/x');
    expect(handler.mock.calls[0]?.[1]).toMatchObject({ method: 'GET', data: null });

    await fetch('http://127.0.0.1:7071/api/x', { method: 'PUT', body: new URLSearchParams({ a: '1 2' }) });
    expect(handler.mock.calls.filter((c) => c[0] === 'plugin:http|fetch')[1]?.[1]).toMatchObject({
      method: 'PUT',
      headers: [['content-type', 'application/x-www-form-urlencoded;charset=UTF-8']],
      data: btoa('a=1+2'),
    });
  });

  it('encodes a form with a file as multipart itself, which the web view cannot read back', async () => {
    const handler = fakeNative({ status: 200 });
    const file = new File(['png'], 'horse-h1.png', { type: 'image/png' });
    // The test's DOM has files without streams; the web view's have them.
    const stream = () =>
      new ReadableStream<Uint8Array>({
        start(controller) {
          controller.enqueue(new TextEncoder().encode('png'));
          controller.close();
        },
      });
    Object.defineProperty(file, 'stream', { value: stream });
    const form = new FormData();
    form.append('file', file);

    await fetch('http://127.0.0.1:7071/api/horses/h1/image', { method: 'POST', body: form });

    const sent = handler.mock.calls.find((c) => c[0] === 'plugin:http|fetch')?.[1] as {
      headers: [string, string][];
      data: string;
    };
    const [name, type] = sent.headers[0] ?? [];
    expect(name).toBe('content-type');
    const boundary = /^multipart\/form-data; boundary=(.+)$/.exec(type ?? '')?.[1] ?? 'missing';
    expect(atob(sent.data)).toBe(
      `--${boundary}\r\nContent-Disposition: form-data; name="file"; filename="horse-h1.png"\r\n` +
        `Content-Type: image/png\r\n\r\npng\r\n--${boundary}--\r\n\r\n`,
    );
  });

  it('answers a body-less status without reading and releases the native body', async () => {
    const handler = fakeNative({ status: 304 });
    const response = await fetch('http://127.0.0.1:7071/api/x');
    expect(response.status).toBe(304);
    expect(response.body).toBeNull();
    expect(handler).toHaveBeenCalledWith('plugin:http|fetch_cancel_body', { rid: 12 });
    expect(handler).not.toHaveBeenCalledWith('plugin:http|fetch_read_body', expect.anything());
  });

  it('cancels the native request when its signal aborts and rejects as an abort', async () => {
    let refuse: (reason: string) => void = () => {};
    const handler = vi.fn((cmd: string): unknown => {
      if (cmd === 'plugin:http|fetch') return 11;
      if (cmd === 'plugin:http|fetch_send') return new Promise((_, reject) => (refuse = reject));
      if (cmd === 'plugin:http|fetch_cancel') refuse('Request cancelled');
      return null;
    });
    mockIpc(handler);

    const controller = new AbortController();
    const pending = fetch('http://127.0.0.1:7071/api/health', { signal: controller.signal });
    await vi.waitFor(() => expect(handler).toHaveBeenCalledWith('plugin:http|fetch_send', { rid: 11 }));
    controller.abort();

    await expect(pending).rejects.toMatchObject({ name: 'AbortError' });
    expect(handler).toHaveBeenCalledWith('plugin:http|fetch_cancel', { rid: 11 });
  });

  it('does not start a request whose signal has already aborted', async () => {
    const handler = fakeNative({ status: 200 });
    await expect(fetch('http://127.0.0.1:7071/api/x', { signal: AbortSignal.abort() })).rejects.toMatchObject(
      {
        name: 'AbortError',
      },
    );
    expect(handler).not.toHaveBeenCalled();
  });

  it('passes a scope refusal on unchanged', async () => {
    mockIpc(() => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
      throw 'url not allowed on the configured scope: https://elsewhere.example/';
    });
    await expect(fetch('https://elsewhere.example/')).rejects.toMatchObject({
      message: 'url not allowed on the configured scope: https://elsewhere.example/',
    });
  });
});
