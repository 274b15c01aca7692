// The HTTP plug-in: the page's requests, executed by the native side (the web view opens no
// connection of its own). `fetch` takes what the browser's fetch takes and answers a standard
// Response. Every URL, each redirect included, must lie in the HTTP scope of the capability;
// anything else rejects with the native error text.

import { FormDataEncoder } from 'form-data-encoder';
import { base64ToBytes, bytesToBase64 } from './bytes';
import { invokePlugin } from './core';

export interface ClientOptions {
  /** How many redirects to follow; 0 answers a redirect response as it is. */
  maxRedirections?: number;
  /** Limit in milliseconds for establishing the connection. */
  connectTimeout?: number;
}

interface ResponseHead {
  status: number;
  statusText: string;
  url: string;
  headers: [string, string][];
  rid: number;
}

const nullBodyStatuses = new Set([101, 103, 204, 205, 304]);

function abortError(signal: AbortSignal): unknown {
  return signal.reason ?? new DOMException('The operation was aborted.', 'AbortError');
}

// A form as multipart bytes with its content type. The web view cannot read back a request whose
// form holds a file ("Unable to read form data blob"), so forms are encoded here instead.
async function encodeForm(form: FormData): Promise<{ contentType: string; data: Uint8Array }> {
  const encoder = new FormDataEncoder(form);
  const chunks: Uint8Array[] = [];
  for await (const chunk of encoder) chunks.push(chunk);
  const data = new Uint8Array(chunks.reduce((size, chunk) => size + chunk.length, 0));
  let offset = 0;
  for (const chunk of chunks) {
    data.set(chunk, offset);
    offset += chunk.length;
  }
  return { contentType: encoder.contentType, data };
}

// The request body as the browser would send it: its bytes and, for forms and text, the content
// type with which the platform's own encoding labels them.
async function encodeRequest(
  input: URL | Request | string,
  init: RequestInit,
): Promise<{ method: string; url: string; headers: [string, string][]; data: Uint8Array | null }> {
  // The signal stays out: the request is only used to encode method, URL, headers and body.
  const { signal: _signal, body, ...rest } = init;
  const form = body instanceof FormData ? await encodeForm(body) : null;
  const request = new Request(input, form ? rest : { ...rest, body });
  if (form) request.headers.set('content-type', form.contentType);
  const headers: [string, string][] = [];
  request.headers.forEach((value, name) => headers.push([name, value]));
  let data: Uint8Array | null = form?.data ?? null;
  if (!form && request.body !== null) data = new Uint8Array(await request.arrayBuffer());
  return { method: request.method, url: request.url, headers, data };
}

function bodyStream(rid: number): ReadableStream<Uint8Array> {
  // The body is taken as soon as the response exists, so that none is left behind natively when
  // a caller only looks at the status.
  return new ReadableStream<Uint8Array>({
    async start(controller) {
      try {
        const bytes = base64ToBytes(await invokePlugin<string>('http', 'fetch_read_body', { rid }));
        if (bytes.length > 0) controller.enqueue(bytes);
        controller.close();
      } catch (error) {
        controller.error(error);
      }
    },
  });
}

function toResponse(head: ResponseHead): Response {
  const hasBody = !nullBodyStatuses.has(head.status);
  if (!hasBody) invokePlugin('http', 'fetch_cancel_body', { rid: head.rid }).catch(() => {});
  const body = hasBody ? bodyStream(head.rid) : null;
  const headers = new Headers(head.headers);
  let response: Response;
  if (head.status >= 200 && head.status <= 599) {
    response = new Response(body, { status: head.status, statusText: head.statusText, headers });
  } else {
    // Informational codes cannot be constructed; they still read back as what the server sent.
    response = new Response(body, { status: 200, statusText: head.statusText, headers });
    Object.defineProperty(response, 'status', { value: head.status });
    Object.defineProperty(response, 'ok', { value: false });
  }
  Object.defineProperty(response, 'url', { value: head.url });
  return response;
}

export async function fetch(
  input: URL | Request | string,
  init: RequestInit & ClientOptions = {},
): Promise<Response> {
  const signal = init.signal ?? (input instanceof Request ? input.signal : null);
  if (signal?.aborted) throw abortError(signal);

  const { maxRedirections, connectTimeout, ...requestInit } = init;
  const request = await encodeRequest(input, requestInit);
  const rid = await invokePlugin<number>('http', 'fetch', {
    method: request.method,
    url: request.url,
    headers: request.headers,
    data: request.data === null ? null : bytesToBase64(request.data),
    maxRedirections,
    connectTimeout,
  });

  const cancel = (): void => {
    invokePlugin('http', 'fetch_cancel', { rid }).catch(() => {});
  };
  signal?.addEventListener('abort', cancel, { once: true });
  if (signal?.aborted) cancel();
  try {
    const head = await invokePlugin<ResponseHead>('http', 'fetch_send', { rid });
    return toResponse(head);
  } catch (error) {
    if (signal?.aborted) throw abortError(signal);
    throw error;
  } finally {
    signal?.removeEventListener('abort', cancel);
  }
}
