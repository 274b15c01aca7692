// Builds the stand-in: the HTTP server with every route, the hub on the same port, the blob store
// client and the seeded records.
import { randomUUID } from 'node:crypto';
import Fastify, { type FastifyError, type FastifyInstance, type FastifyReply, type FastifyRequest } from 'fastify';
import cors from '@fastify/cors';
import multipart from '@fastify/multipart';
import { BlobStore } from './blob.js';
import type { Context, Settings, StandInOptions } from './context.js';
import { Control } from './control.js';
import { ApiError, errorBody } from './errors.js';
import { FileSigner } from './files.js';
import { DemoFixtures } from './fixtures.js';
import { NotificationHub } from './hub.js';
import { IdempotencyKeys, idempotencyHooks } from './idempotency.js';
import { Outbox } from './outbox.js';
import { Providers, type ProviderName, type ProviderSettings } from './providers.js';
import { accountRoutes } from './routes/account.js';
import { assistantRoutes } from './routes/assistant.js';
import { analysisAdminRoutes } from './routes/analysis-admin.js';
import { analysisShareRoutes } from './routes/analysis-shares.js';
import { analysisFileRoutes } from './routes/analysis-files.js';
import { analysisFunnelRoutes } from './routes/analysis-funnel.js';
import { analysisRoutes } from './routes/analyses.js';
import { authRoutes } from './routes/auth.js';
import { blogRoutes } from './routes/blog.js';
import { calibrationRoutes } from './routes/calibration.js';
import { controlRoutes } from './routes/control.js';
import { diaryRoutes } from './routes/diaries.js';
import { diaryCalendarRoutes } from './routes/diary-calendar.js';
import { documentRoutes } from './routes/documents.js';
import { fileRoutes } from './routes/files.js';
import { horseOfTheWeekRoutes } from './routes/horse-of-the-week.js';
import { horseShareRoutes } from './routes/horse-shares.js';
import { horseRoutes } from './routes/horses.js';
import { localeRoutes } from './routes/locale.js';
import { miscRoutes } from './routes/misc.js';
import { notificationRoutes } from './routes/notifications.js';
import { pictureRoutes } from './routes/pictures.js';
import { providerRoutes } from './routes/providers.js';
import { transferRoutes } from './routes/transfers.js';
import { uploadRoutes } from './routes/uploads.js';
import { userRoutes } from './routes/users.js';
import { seedStore } from './seed.js';
import { Store } from './store.js';
import { Timeline } from './timeline.js';
import { Tokens } from './tokens.js';

export interface StandIn {
  app: FastifyInstance;
  ctx: Context;
}

type Received = { receivedBody?: unknown; record?: { path: string; body: unknown; status: number | null } };

const CODES_BY_STATUS: Record<number, string> = {
  400: 'BAD_REQUEST',
  401: 'UNAUTHORIZED',
  403: 'FORBIDDEN',
  404: 'NOT_FOUND',
  405: 'METHOD_NOT_ALLOWED',
  408: 'REQUEST_TIMEOUT',
  409: 'CONFLICT',
  413: 'PAYLOAD_TOO_LARGE',
  415: 'UNSUPPORTED_MEDIA_TYPE',
  429: 'RATE_LIMIT_EXCEEDED',
  503: 'SERVICE_UNAVAILABLE',
};

// Who signs in at each provider until a test says otherwise: at Google a person without an account
// (a new account that must choose a user name), at Apple the demo rider (found by the address).
function defaultProviderSettings(demoEmail: string): Record<ProviderName, ProviderSettings> {
  return {
    google: { deny: false, identity: { sub: '108640917265730194552', email: 'nora.lind@example.com', emailVerified: true, firstName: 'Nora', lastName: 'Lind' } },
    apple: { deny: false, identity: { sub: '001473.8c1d2e9f0a4b4c6d8e0f1a2b3c4d5e6f.1207', email: demoEmail, emailVerified: true, firstName: 'Demo', lastName: 'Rider' } },
  };
}

const codeFor = (status: number): string => CODES_BY_STATUS[status] ?? (status >= 500 ? 'INTERNAL_ERROR' : 'BAD_REQUEST');

function correlationOf(request: FastifyRequest): string {
  const sent = request.headers['x-correlation-id'];
  return typeof sent === 'string' && sent.length > 0 && sent.length <= 200 ? sent : randomUUID();
}

export async function createStandIn(options: StandInOptions, log: (line: string) => void = () => {}): Promise<StandIn> {
  const store = new Store();
  const fixtures = new DemoFixtures(options.fixturesDir);
  const tokens = new Tokens(options.accessTokenSeconds, options.refreshTokenSeconds);
  const hub = new NotificationHub(options.hubPath, (t) => tokens.verifyHub(t), options.hubPingMs);
  const takeInjectedFailure = () => {
    const failure = ctx.settings.nextAnalysisFailure;
    ctx.settings.nextAnalysisFailure = null;
    return failure;
  };
  const timeline = new Timeline(store, hub, fixtures, options.queueMs, options.processingMs, takeInjectedFailure);
  const control = new Control();
  const blob = new BlobStore(options.blob);
  const providers = new Providers(options.providers, () => defaultProviderSettings(options.demo.email));
  const outbox = new Outbox();
  const initialSettings = (): Settings => ({
    accessTokenSeconds: options.accessTokenSeconds,
    hubTokenSeconds: 3600,
    chunkSizeBytes: options.chunkSizeBytes,
    blobPublicEndpoint: options.blob.publicEndpoint ?? null,
    nextAnalysisFailure: null,
  });
  const ctx: Context = {
    options,
    settings: initialSettings(),
    store,
    tokens,
    blob,
    hub,
    control,
    timeline,
    files: new FileSigner(),
    fixtures,
    providers,
    outbox,
    idempotency: new IdempotencyKeys(),
    reset() {
      timeline.stopAll();
      hub.closeAll();
      tokens.reset();
      control.reset();
      providers.reset();
      outbox.clear();
      ctx.idempotency.clear();
      ctx.settings = initialSettings();
      tokens.setAccessTtl(ctx.settings.accessTokenSeconds);
      store.clear();
      seedStore(store, options, fixtures);
    },
  };
  seedStore(store, options, fixtures);

  const app = Fastify({
    logger: false,
    bodyLimit: 1024 * 1024,
    return503OnClosing: false,
    // An address the router cannot read (a broken percent-encoding in an id, say) gets the usual
    // error body too.
    frameworkErrors: (error, request, reply: FastifyReply) => {
      const err = new ApiError(400, 'BAD_REQUEST', `The request cannot be read: ${error.message}`);
      void reply.code(400).send(errorBody(err, correlationOf(request)));
    },
  });

  // An empty JSON body (a POST without payload that still names JSON) counts as no body.
  app.removeContentTypeParser('application/json');
  app.addContentTypeParser('application/json', { parseAs: 'string' }, (_request, text, done) => {
    const raw = String(text);
    if (raw.trim() === '') return done(null, undefined);
    try {
      done(null, JSON.parse(raw));
    } catch {
      done(new ApiError(400, 'BAD_REQUEST', 'The request body is not valid JSON.'), undefined);
    }
  });
  // Forms: the Google token exchange and Apple's form post.
  app.addContentTypeParser('application/x-www-form-urlencoded', { parseAs: 'string' }, (_request, text, done) => {
    done(null, Object.fromEntries(new URLSearchParams(String(text))));
  });
  await app.register(multipart, { limits: { fileSize: 4 * 1024 ** 3, files: 2, fields: 10, fieldSize: 64 * 1024 } });
  // Only the hub is called from the page itself (its client's own requests); everything else
  // goes through the native side and needs no cross-origin answers.
  await app.register(cors, {
    delegator: (request, done) =>
      done(null, { origin: (request.url ?? '').startsWith(`${options.hubPath}/`), credentials: true }),
  });

  app.addHook('onRequest', async (request, reply) => {
    reply.header('x-correlation-id', correlationOf(request));
    const url = new URL(request.url, 'http://localhost');
    if (url.pathname.startsWith('/__control/')) return;
    (request as Received).record = ctx.control.record({
      time: new Date().toISOString(),
      method: request.method,
      path: url.pathname,
      query: Object.fromEntries(url.searchParams),
      headers: { ...request.headers },
      body: null,
      status: null,
    });
  });

  app.addHook('preHandler', async (request, reply) => {
    const received = request as Received;
    if (!received.record) return;
    received.record.body = request.body ?? null;
    const rule = ctx.control.take(request.method, received.record.path);
    if (!rule) return;
    if (rule.delayMs > 0) await new Promise((r) => setTimeout(r, rule.delayMs));
    if (rule.close) {
      request.raw.socket.destroy();
      return reply.hijack();
    }
    if (rule.status !== null) {
      reply.code(rule.status).headers(rule.headers);
      if (rule.body !== undefined) return reply.send(rule.body);
      if (rule.status >= 400) {
        const err = new ApiError(rule.status, codeFor(rule.status), `Scripted failure (status ${rule.status}).`);
        return reply.send(errorBody(err, correlationOf(request)));
      }
      return reply.send();
    }
  });

  idempotencyHooks(app, ctx);

  app.addHook('onResponse', async (request, reply) => {
    const received = request as Received;
    if (received.record) {
      received.record.status = reply.statusCode;
      if (received.receivedBody !== undefined) received.record.body = received.receivedBody;
    }
    const path = request.url.split('?')[0];
    log(`${request.method} ${path} ${reply.statusCode} ${Math.round(reply.elapsedTime)}ms`);
  });

  app.setErrorHandler((error: FastifyError | ApiError, request, reply) => {
    let err: ApiError;
    if (error instanceof ApiError) err = error;
    else if (typeof error.statusCode === 'number' && error.statusCode >= 400 && error.statusCode < 500) {
      err = new ApiError(error.statusCode, codeFor(error.statusCode), error.message);
    } else {
      log(`failure in ${request.method} ${request.url.split('?')[0]}: ${error.stack ?? error.message}`);
      err = new ApiError(500, 'INTERNAL_ERROR', 'The stand-in backend failed to handle the request.');
    }
    if (err.hints.retryAfterSeconds !== undefined) reply.header('retry-after', String(err.hints.retryAfterSeconds));
    return reply.code(err.status).send(errorBody(err, correlationOf(request)));
  });

  app.setNotFoundHandler((request, reply) => {
    const err = new ApiError(404, 'NOT_FOUND', `No endpoint ${request.method} ${request.url.split('?')[0]}.`);
    return reply.code(404).send(errorBody(err, correlationOf(request)));
  });

  // One family of endpoints per module.
  const families = [
    authRoutes,
    providerRoutes,
    accountRoutes,
    miscRoutes,
    analysisFunnelRoutes,
    userRoutes,
    localeRoutes,
    horseRoutes,
    horseShareRoutes,
    transferRoutes,
    pictureRoutes,
    diaryRoutes,
    diaryCalendarRoutes,
    documentRoutes,
    horseOfTheWeekRoutes,
    analysisRoutes,
    analysisFileRoutes,
    analysisShareRoutes,
    analysisAdminRoutes,
    uploadRoutes,
    notificationRoutes,
    assistantRoutes,
    calibrationRoutes,
    fileRoutes,
    blogRoutes,
    controlRoutes,
  ];
  for (const register of families) register(app, ctx);

  app.server.on('upgrade', (request, socket, head) => {
    if (!hub.handleUpgrade(request, socket, head)) socket.destroy();
  });
  app.addHook('onClose', async () => {
    timeline.stopAll();
    hub.closeAll();
  });
  return { app, ctx };
}
