// For tests: a fake native side that serves the HTTP plug-in from a handler (so requests go
// through the real fetch wrapper), answers the OS and app plug-ins, and hands other commands to
// their own fakes.

import { bytesToBase64 } from '../bytes';
import { mockIpc, type MockIpc } from '../mock';

export interface SentRequest {
  method: string;
  url: string;
  /** The URL's path and query below the API base. */
  path: string;
  /** Header names in lower case. */
  headers: Record<string, string>;
  body: string | null;
}

export interface FakeAnswer {
  status?: number;
  statusText?: string;
  /** A text is sent as it is; anything else as JSON. */
  body?: unknown;
  headers?: Record<string, string>;
}

export type FakeHttp = (request: SentRequest) => FakeAnswer | Promise<FakeAnswer>;
export type FakeCommand = (args: Record<string, unknown>) => unknown;

export interface FakeNativeOptions {
  http?: FakeHttp;
  commands?: Record<string, FakeCommand>;
  platform?: string;
  osVersion?: string;
  appVersion?: string;
}

export interface FakeNative {
  ipc: MockIpc;
  requests: SentRequest[];
  /** Own commands and plug-in commands other than http, os and app, in call order. */
  calls: { cmd: string; args: Record<string, unknown> }[];
}

export const FAKE_API_BASE = 'http://127.0.0.1:7071/api';

/** Fails a fake command as the native side does: with a bare text. */
export function nativeFailure(text: string): never {
  // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
  throw text;
}

export function fakeNative(options: FakeNativeOptions = {}): FakeNative {
  const requests: SentRequest[] = [];
  const calls: FakeNative['calls'] = [];
  const pending = new Map<number, SentRequest>();
  const bodies = new Map<number, string>();
  let nextRid = 1;

  const ipc = mockIpc(async (cmd, raw) => {
    const args = raw as Record<string, unknown>;
    switch (cmd) {
      case 'plugin:http|fetch': {
        const rid = nextRid++;
        const headers = Object.fromEntries(
          (args.headers as [string, string][]).map(([n, v]) => [n.toLowerCase(), v]),
        );
        const url = String(args.url);
        const data = args.data as string | null;
        const request: SentRequest = {
          method: String(args.method),
          url,
          path: url.startsWith(FAKE_API_BASE) ? url.slice(FAKE_API_BASE.length) : url,
          headers,
          body:
            data === null
              ? null
              : new TextDecoder().decode(Uint8Array.from(atob(data), (c) => c.charCodeAt(0))),
        };
        requests.push(request);
        pending.set(rid, request);
        return rid;
      }
      case 'plugin:http|fetch_send': {
        const rid = Number(args.rid);
        const answer = (await options.http?.(pending.get(rid)!)) ?? { status: 404 };
        const text =
          answer.body === undefined
            ? ''
            : typeof answer.body === 'string'
              ? answer.body
              : JSON.stringify(answer.body);
        bodies.set(rid, text);
        const headers = Object.entries(answer.headers ?? {});
        if (
          answer.body !== undefined &&
          typeof answer.body !== 'string' &&
          !answer.headers?.['content-type']
        ) {
          headers.push(['content-type', 'application/json']);
        }
        return {
          status: answer.status ?? 200,
          statusText: answer.statusText ?? '',
          url: pending.get(rid)!.url,
          headers,
          rid,
        };
      }
      case 'plugin:http|fetch_read_body':
        return bytesToBase64(new TextEncoder().encode(bodies.get(Number(args.rid)) ?? ''));
      case 'plugin:http|fetch_cancel_body':
      case 'plugin:http|fetch_cancel':
        return null;
      case 'plugin:os|platform':
        return options.platform ?? 'linux';
      case 'plugin:os|version':
        return options.osVersion ?? '12';
      case 'plugin:app|version':
        return options.appVersion ?? '1.4.2';
      default: {
        calls.push({ cmd, args });
        const command = options.commands?.[cmd];
        if (!command) nativeFailure(`Unknown command ${cmd}`);
        return await command(args);
      }
    }
  });
  return { ipc, requests, calls };
}

/** A token whose payload holds the given claims (the signature is not checked by the page). */
export function fakeToken(claims: Record<string, unknown>): string {
  const part = (value: unknown): string =>
    btoa(JSON.stringify(value)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  return `${part({ alg: 'HS256', typ: 'JWT' })}.${part(claims)}.signature`;
}

/** A token that expires `seconds` from now. */
export const tokenExpiringIn = (seconds: number, claims: Record<string, unknown> = {}): string =>
  fakeToken({ sub: 'user-1', exp: Math.floor(Date.now() / 1000) + seconds, ...claims });
