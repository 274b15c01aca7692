// Command line entry: `node dist/src/main.js [--host H] [--port P] ...`. The blob account key comes
// from the environment (STANDIN_BLOB_ACCOUNT_KEY) so that it never shows in a process list; so do
// the seeded accounts' passwords (STANDIN_DEMO_PASSWORD, STANDIN_LENA_PASSWORD,
// STANDIN_ADMIN_PASSWORD) and the Google desktop client's secret (STANDIN_GOOGLE_CLIENT_SECRET),
// each with a development default that the application's development build knows too.
import { parseArgs } from 'node:util';
import { createStandIn } from './app.js';
import type { StandInOptions } from './context.js';

const { values } = parseArgs({
  options: {
    host: { type: 'string', default: '127.0.0.1' },
    port: { type: 'string', default: '7071' },
    'blob-endpoint': { type: 'string', default: 'http://127.0.0.1:10000/devstoreaccount1' },
    'blob-account': { type: 'string', default: 'devstoreaccount1' },
    'blob-public-url': { type: 'string' },
    container: { type: 'string', default: 'analysis-videos' },
    'access-token-seconds': { type: 'string', default: '900' },
    'refresh-token-seconds': { type: 'string', default: String(30 * 86_400) },
    'min-client-version': { type: 'string', default: '1.0.0' },
    'chunk-size': { type: 'string', default: String(4 * 1024 * 1024) },
    'queue-ms': { type: 'string', default: '2000' },
    'processing-ms': { type: 'string', default: '6000' },
    'demo-email': { type: 'string', default: 'demo@pelmora.test' },
    'demo-username': { type: 'string', default: 'demo' },
    fixtures: { type: 'string' },
    'site-base-url': { type: 'string' },
    'google-client-id': { type: 'string', default: 'pelmora-desktop-dev.apps.stand-in.test' },
    'apple-services-id': { type: 'string', default: 'app.pelmora.signin.dev' },
    quiet: { type: 'boolean', default: false },
  },
  strict: true,
});

function positiveInt(name: keyof typeof values, min = 1): number {
  const n = Number(values[name]);
  if (!Number.isSafeInteger(n) || n < min) {
    console.error(`--${name} must be a whole number of at least ${min}`);
    process.exit(2);
  }
  return n;
}

const accountKey = process.env.STANDIN_BLOB_ACCOUNT_KEY;
if (!accountKey) {
  console.error('STANDIN_BLOB_ACCOUNT_KEY is not set: the blob store account key is needed to sign upload URLs');
  process.exit(2);
}

const options: StandInOptions = {
  demo: {
    email: values['demo-email'] as string,
    username: values['demo-username'] as string,
    password: process.env.STANDIN_DEMO_PASSWORD || 'pelmora-demo',
  },
  lena: { email: 'lena@pelmora.test', username: 'lena', password: process.env.STANDIN_LENA_PASSWORD || 'pelmora-lena' },
  admin: { email: 'admin@pelmora.test', username: 'admin', password: process.env.STANDIN_ADMIN_PASSWORD || 'pelmora-admin' },
  ...(values.fixtures ? { fixturesDir: values.fixtures as string } : {}),
  ...(values['site-base-url'] ? { siteBaseUrl: values['site-base-url'] as string } : {}),
  providers: {
    google: {
      clientId: values['google-client-id'] as string,
      clientSecret: process.env.STANDIN_GOOGLE_CLIENT_SECRET || 'pelmora-dev-google-client-secret',
    },
    apple: { servicesId: values['apple-services-id'] as string },
  },
  accessTokenSeconds: positiveInt('access-token-seconds'),
  refreshTokenSeconds: positiveInt('refresh-token-seconds'),
  minClientVersion: values['min-client-version'] as string,
  chunkSizeBytes: positiveInt('chunk-size'),
  queueMs: positiveInt('queue-ms', 0),
  processingMs: positiveInt('processing-ms', 0),
  hubPath: '/hubs/notifications',
  hubPingMs: 15_000,
  blob: {
    endpoint: values['blob-endpoint'] as string,
    accountName: values['blob-account'] as string,
    accountKey,
    container: values.container as string,
    ...(values['blob-public-url'] ? { publicEndpoint: values['blob-public-url'] as string } : {}),
  },
};

// A fault in one exchange is logged and the stand-in keeps serving the others.
process.on('uncaughtException', (err) => console.error(`uncaught: ${err.stack ?? err.message}`));
process.on('unhandledRejection', (reason) => console.error(`unhandled rejection: ${String(reason)}`));

const log = values.quiet ? () => {} : (line: string) => console.log(`${new Date().toISOString()} ${line}`);
const { app } = await createStandIn(options, log);
const port = positiveInt('port', 0);
await app.listen({ host: values.host as string, port });
const address = app.server.address();
const bound = typeof address === 'object' && address ? address.port : port;
console.log(`stand-in backend listening on http://${values.host}:${bound}/api`);

for (const signal of ['SIGINT', 'SIGTERM'] as const) {
  process.once(signal, () => {
    void app.close().finally(() => process.exit(0));
  });
}
