// Starts what a test needs on free loopback ports: Azurite as a child process, the stand-in in
// this process. Everything is stopped by the returned `stop` functions.
import { spawn, type ChildProcess } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { createServer } from 'node:net';
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { after, before, beforeEach } from 'node:test';
import { createStandIn, type StandIn } from '../src/app.js';
import type { StandInOptions } from '../src/context.js';

const packageDir = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

export function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => resolve(typeof address === 'object' && address ? address.port : 0));
    });
  });
}

export interface BlobService {
  endpoint: string;
  accountName: string;
  accountKey: string;
  stop(): Promise<void>;
}

export async function startAzurite(): Promise<BlobService> {
  const port = await freePort();
  const accountName = 'devstoreaccount1';
  const accountKey = randomBytes(32).toString('base64');
  const child: ChildProcess = spawn(
    process.execPath,
    [
      join(packageDir, 'node_modules/azurite/dist/src/blob/main.js'),
      '--blobHost', '127.0.0.1', '--blobPort', String(port),
      '--inMemoryPersistence', '--loose', '--skipApiVersionCheck', '--disableTelemetry', '--silent',
    ],
    { env: { ...process.env, AZURITE_ACCOUNTS: `${accountName}:${accountKey}` }, stdio: 'ignore' },
  );
  // A test process that ends early must not leave its blob store behind.
  const killChild = () => child.kill('SIGKILL');
  process.once('exit', killChild);
  const endpoint = `http://127.0.0.1:${port}/${accountName}`;
  const deadline = Date.now() + 30_000;
  for (;;) {
    if (child.exitCode !== null) throw new Error(`Azurite ended with status ${child.exitCode}`);
    try {
      await fetch(`${endpoint}?comp=list`);
      break;
    } catch {
      if (Date.now() > deadline) throw new Error('Azurite did not start within 30 s');
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  return {
    endpoint,
    accountName,
    accountKey,
    stop: () =>
      new Promise((resolve) => {
        process.off('exit', killChild);
        if (child.exitCode !== null) return resolve();
        child.once('exit', () => resolve());
        child.kill('SIGTERM');
      }),
  };
}

export interface Running extends StandIn {
  base: string;
  api: string;
  stop(): Promise<void>;
}

export const DEMO = { email: 'demo@pelmora.test', username: 'demo', password: 'demo-password-1' };
export const LENA = { email: 'lena@pelmora.test', username: 'lena', password: 'lena-password-1' };
export const ADMIN = { email: 'admin@pelmora.test', username: 'admin', password: 'admin-password-1' };
export const PROVIDER_CLIENTS = {
  google: { clientId: 'test-desktop.apps.stand-in.test', clientSecret: randomBytes(16).toString('hex') },
  apple: { servicesId: 'test.pelmora.signin' },
};

export async function startStandIn(overrides: Partial<StandInOptions> = {}, blob?: BlobService): Promise<Running> {
  const options: StandInOptions = {
    demo: DEMO,
    lena: LENA,
    admin: ADMIN,
    accessTokenSeconds: 900,
    refreshTokenSeconds: 3600,
    minClientVersion: '1.4.0',
    chunkSizeBytes: 1024,
    queueMs: 150,
    processingMs: 300,
    hubPath: '/hubs/notifications',
    hubPingMs: 15_000,
    providers: PROVIDER_CLIENTS,
    // Without a blob service the address leads nowhere: only upload tests need one.
    blob: blob
      ? { endpoint: blob.endpoint, accountName: blob.accountName, accountKey: blob.accountKey, container: 'videos' }
      : { endpoint: 'http://127.0.0.1:9/devstoreaccount1', accountName: 'devstoreaccount1', accountKey: randomBytes(32).toString('base64'), container: 'videos' },
    ...overrides,
  };
  const standIn = await createStandIn(options);
  await standIn.app.listen({ host: '127.0.0.1', port: 0 });
  const address = standIn.app.server.address();
  const port = typeof address === 'object' && address ? address.port : 0;
  const base = `http://127.0.0.1:${port}`;
  return { ...standIn, base, api: `${base}/api`, stop: () => standIn.app.close() };
}

export interface Seeded {
  s: Running;
  demo: string;
  lena: string;
  admin: string;
}

// One stand-in for a test file, back at the seed before each test, with fresh sign-ins of the
// three seeded accounts. Read the members inside the tests: they change at every test.
export function seededStandIn(): Seeded {
  const seeded = {} as Seeded;
  before(async () => {
    seeded.s = await startStandIn();
  });
  beforeEach(async () => {
    await call(`${seeded.s.base}/__control/reset`, { method: 'POST' });
    seeded.demo = (await signIn(seeded.s.api, DEMO)).token;
    seeded.lena = (await signIn(seeded.s.api, LENA)).token;
    seeded.admin = (await signIn(seeded.s.api, ADMIN)).token;
  });
  after(() => seeded.s.stop());
  return seeded;
}

export interface Answer {
  status: number;
  headers: Headers;
  body: any;
}

// One JSON call; the body is parsed when it is JSON and kept as text otherwise.
export async function call(
  url: string,
  init: { method?: string; token?: string; body?: unknown; rawBody?: string; headers?: Record<string, string> } = {},
): Promise<Answer> {
  const headers: Record<string, string> = { ...init.headers };
  if (init.token) headers.authorization = `Bearer ${init.token}`;
  let body: string | undefined = init.rawBody;
  if (init.body !== undefined) {
    body = JSON.stringify(init.body);
    headers['content-type'] ??= 'application/json';
  }
  const response = await fetch(url, { method: init.method ?? (body === undefined ? 'GET' : 'POST'), headers, body });
  const text = await response.text();
  let parsed: unknown = text;
  try {
    parsed = text === '' ? null : JSON.parse(text);
  } catch {
    // plain text stays as it is
  }
  return { status: response.status, headers: response.headers, body: parsed };
}

export async function signIn(api: string, account = DEMO): Promise<{ token: string; refreshToken: string; userId: string }> {
  const answer = await call(`${api}/login-with-email`, { body: { email: account.email, password: account.password } });
  if (answer.status !== 200) throw new Error(`sign-in failed with ${answer.status}`);
  return answer.body;
}

export function jwtPayload(token: string): Record<string, unknown> {
  return JSON.parse(Buffer.from(token.split('.')[1]!, 'base64url').toString('utf8'));
}

// Checks the failure body that every refusal carries.
export function assertErrorBody(body: any, code: string): void {
  const problems: string[] = [];
  if (typeof body?.message !== 'string' || body.message === '') problems.push('message');
  if (body?.error !== body?.message) problems.push('error');
  if (body?.code !== code) problems.push(`code ${body?.code} != ${code}`);
  if (typeof body?.shouldLogout !== 'boolean') problems.push('shouldLogout');
  if (typeof body?.shouldRetry !== 'boolean') problems.push('shouldRetry');
  if (problems.length) throw new Error(`bad error body (${problems.join(', ')}): ${JSON.stringify(body)}`);
}
