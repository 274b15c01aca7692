// The stand-in backend of the run, seen from the tests: its API base, its control surface and the
// demo account's sign-in.
import type { App } from './app.ts';
import { invoke } from './app.ts';

export const api = (process.env.PELMORA_E2E_SERVER_STAND_IN_BACKEND ?? 'http://127.0.0.1:7071/api/health').replace(/\/health$/, '');
export const origin = new URL(api).origin;
// The blob store's account address (the run starts it on a free port).
export const blobEndpoint = (process.env.PELMORA_E2E_SERVER_AZURITE ?? 'http://127.0.0.1:10000/devstoreaccount1').replace(/\?.*$/, '');

// One JSON call to the stand-in (API or control surface), by path below its origin.
export async function backend(path: string, init: { method?: string; body?: unknown; token?: string } = {}) {
  const headers: Record<string, string> = {};
  if (init.body !== undefined) headers['Content-Type'] = 'application/json';
  if (init.token) headers.Authorization = `Bearer ${init.token}`;
  const response = await fetch(`${origin}${path}`, {
    method: init.method ?? (init.body === undefined ? 'GET' : 'POST'),
    headers,
    body: init.body === undefined ? undefined : JSON.stringify(init.body),
  });
  const text = await response.text();
  if (!response.ok) throw new Error(`${path}: status ${response.status}: ${text}`);
  return (text ? JSON.parse(text) : null) as any;
}

export const resetBackend = () => backend('/__control/reset', { method: 'POST' });

export const backendSettings = (settings: { accessTokenSeconds?: number; hubTokenSeconds?: number; chunkSizeBytes?: number; blobPublicEndpoint?: string | null }) =>
  backend('/__control/settings', { body: settings });

// Makes the next `times` calls of `path` fail as the rule says (see the stand-in's README).
export const failNext = (rule: {
  path: string;
  method?: string;
  times?: number;
  status?: number;
  close?: boolean;
  delayMs?: number;
  body?: unknown;
}): Promise<{ id: number }> => backend('/__control/rules', { body: rule });

export async function receivedRequests(path: string): Promise<any[]> {
  return (await backend(`/__control/requests?path=${encodeURIComponent(path)}`)).requests;
}

// The stand-in numbers the requests it receives: `lastSeen` marks a moment, `requestsSince` answers
// what came after it.
export const lastSeen = async (path: string) => Math.max(0, ...(await receivedRequests(path)).map((r) => r.seq as number));
export const requestsSince = async (path: string, seen: number) => (await receivedRequests(path)).filter((r) => r.seq > seen);

export const removeRule = (id: number) => backend(`/__control/rules/${id}`, { method: 'DELETE' });

// The demo account's sign-in answer from the backend ({token, refreshToken, userId, email, ...}).
export async function demoSignIn() {
  const demo = await backend('/__control/demo');
  return backend('/api/login-with-email', { body: { email: demo.email, password: demo.password } });
}

// Signs the demo account in and hands the pair to the native token store, as the sign-in page
// does; answers the stored record.
export async function signInNatively(app: App) {
  const session = await demoSignIn();
  const stored = await invoke(app, 'store_auth_tokens', {
    request: { token: session.token, refreshToken: session.refreshToken, userId: session.userId, email: session.email, apiBaseUrl: api },
  });
  if (!stored.ok) throw new Error(`store_auth_tokens: ${String(stored.rejection)}`);
  return { session, record: stored.value as any };
}

// Polls `probe` until it answers something other than undefined.
export async function until<T>(what: string, probe: () => Promise<T | undefined>, limitMs = 30_000, everyMs = 200): Promise<T> {
  const deadline = Date.now() + limitMs;
  for (;;) {
    const value = await probe();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((r) => setTimeout(r, everyMs));
  }
}
