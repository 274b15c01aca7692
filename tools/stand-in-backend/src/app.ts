// Builds the stand-in: the HTTP server with every route, the hub on the same port, the blob store
// client and the seeded records.
import { randomUUID } from 'node:crypto';
import Fastify, { type FastifyError, type FastifyInstance, type FastifyRequest } from 'fastify';
import cors from '@fastify/cors';
import multipart from '@fastify/multipart';
import { BlobStore } from './blob.js';
import type { Context, Settings, StandInOptions } from './context.js';
import { Control } from './control.js';
import { ApiError, errorBody } from './errors.js';
import { NotificationHub } from './hub.js';
import { authRoutes } from './routes/auth.js';
import { blogRoutes } from './routes/blog.js';
import { controlRoutes } from './routes/control.js';
import { localeRoutes } from './routes/locale.js';
import { miscRoutes } from './routes/misc.js';
import { notificationRoutes } from './routes/notifications.js';
import { recordRoutes } from './routes/records.js';
import { uploadRoutes } from './routes/uploads.js';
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

const codeFor = (status: number): string => CODES_BY_STATUS[status] ?? (status >= 500 ? 'INTERNAL_ERROR' : 'BAD_REQUEST');

function correlationOf(request: FastifyRequest): string {
  const sent = request.headers['x-correlation-id'];
  return typeof sent === 'string' && sent.length > 0 && sent.length <= 200 ? sent : randomUUID();
}

export async function createStandIn(options: StandInOptions, log: (line: string) => void = () => {}): Promise<StandIn> {
  const store = new Store();
  const tokens = new Tokens(options.accessTokenSeconds, options.refreshTokenSeconds);
  const hub = new NotificationHub(options.hubPath, (t) => tokens.verifyHub(t), options.hubPingMs);
  const timeline = new Timeline(store, hub, options.queueMs, options.processingMs);
  const control = new Control();
  const blob = new BlobStore(options.blob);
  const initialSettings = (): Settings => ({
    accessTokenSeconds: options.accessTokenSeconds,
    chunkSizeBytes: options.chunkSizeBytes,
    blobPublicEndpoint: options.blob.publicEndpoint ?? null,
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
    reset() {
      timeline.stopAll();
      hub.closeAll();
      tokens.reset();
      control.reset();
      ctx.settings = initialSettings();
      tokens.setAccessTtl(ctx.settings.accessTokenSeconds);
      for (const map of [store.users, store.horses, store.analyses, store.notifications, store.uploadSessions]) map.clear();
      seedStore(store, options.demo);
    },
  };
  seedStore(store, options.demo);

  const app = Fastify({ logger: false, bodyLimit: 1024 * 1024, return503OnClosing: false });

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

  authRoutes(app, ctx);
  miscRoutes(app, ctx);
  localeRoutes(app, ctx);
  recordRoutes(app, ctx);
  uploadRoutes(app, ctx);
  notificationRoutes(app, ctx);
  blogRoutes(app);
  controlRoutes(app, ctx);

  app.server.on('upgrade', (request, socket, head) => {
    if (!hub.handleUpgrade(request, socket, head)) socket.destroy();
  });
  app.addHook('onClose', async () => {
    timeline.stopAll();
    hub.closeAll();
  });
  return { app, ctx };
}
