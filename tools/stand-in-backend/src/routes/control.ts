// The test scripting surface under /__control/, answered only to loopback callers.
import type { FastifyInstance } from 'fastify';
import { analysisView, horseView } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, notFound } from '../errors.js';
import { queryText, siteBase } from '../http.js';
import { PROVIDERS, type ProviderName } from '../providers.js';
import { blankAnalysis, completeAnalysis, UPLOAD_PRESET } from '../results.js';
import { SEED_IDS } from '../seed.js';
import { newId, type AnalysisStatus, type Notification } from '../store.js';
import { publicAnalysis, publicNotification } from '../views.js';
import { shareUrl } from './analysis-shares.js';

const STATUSES = new Set<AnalysisStatus>(['pending', 'in_queue', 'processing', 'completed', 'warning', 'failed']);

const LOOPBACK = new Set(['127.0.0.1', '::1', '::ffff:127.0.0.1']);

export function controlRoutes(app: FastifyInstance, ctx: Context): void {
  app.register(async (scope) => {
    scope.addHook('onRequest', async (request) => {
      if (!LOOPBACK.has(request.socket.remoteAddress ?? '')) {
        throw new ApiError(403, 'FORBIDDEN', 'The control surface answers loopback callers only.');
      }
    });

    // Scripts the next `times` calls of an endpoint: wait `delayMs`, then drop the connection
    // (`close`), answer `status` with `body`, or (neither) let the real handler answer.
    scope.post('/__control/rules', async (request, reply) => {
      const body = asObject(request.body);
      const v = new Validator();
      const path = v.requireString(body, 'path', 'Path');
      if (path && !path.startsWith('/')) v.add('path', 'Path must begin with "/".');
      const times = body.times ?? 1;
      if (typeof times !== 'number' || !Number.isInteger(times) || times < 1) v.add('times', 'Times must be a whole number from 1.');
      const status = body.status ?? null;
      if (status !== null && (typeof status !== 'number' || !Number.isInteger(status) || status < 200 || status > 599)) {
        v.add('status', 'Status must be a whole number from 200 to 599.');
      }
      const delayMs = body.delayMs ?? 0;
      if (typeof delayMs !== 'number' || delayMs < 0 || delayMs > 600_000) v.add('delayMs', 'Delay must be 0 to 600000 ms.');
      const headers = body.headers ?? {};
      if (headers === null || typeof headers !== 'object' || Array.isArray(headers) || Object.values(headers).some((h) => typeof h !== 'string')) {
        v.add('headers', 'Headers must map names to texts.');
      }
      if (body.method !== undefined && typeof body.method !== 'string') v.add('method', 'Method must be a text.');
      v.done();
      const rule = ctx.control.addRule({
        method: body.method as string | undefined,
        path,
        times: times as number,
        status: status as number | null,
        body: body.body,
        headers: headers as Record<string, string>,
        delayMs: delayMs as number,
        close: body.close === true,
      });
      return reply.code(201).send({ id: rule.id });
    });

    scope.get('/__control/rules', async () => ({ rules: ctx.control.pendingRules() }));

    // Ends a rule early, as when a failure a test scripted is over.
    scope.delete<{ Params: { id: string } }>('/__control/rules/:id', async (request, reply) => {
      if (!ctx.control.removeRule(Number(request.params.id))) throw notFound('No such rule.');
      return reply.code(204).send();
    });

    scope.get('/__control/requests', async (request) => ({
      requests: ctx.control.received({ path: queryText(request, 'path'), method: queryText(request, 'method') }),
    }));

    // Forgets every session, as a backend that lost its sessions would: refresh tokens are refused
    // and access tokens issued before no longer pass. Accounts and data stay.
    scope.post('/__control/sessions/forget', async () => {
      ctx.tokens.reset();
      return { forgotten: true };
    });

    scope.post('/__control/reset', async () => {
      ctx.reset();
      return { reset: true };
    });

    // Stores a notification for a user (the demo account by default) and pushes it to the hub,
    // unless `push` is false: then it is only in the list, as one whose push was lost.
    scope.post('/__control/notifications', async (request, reply) => {
      const body = asObject(request.body);
      const email = typeof body.email === 'string' ? body.email : ctx.options.demo.email;
      const user = ctx.store.userByEmail(email);
      if (!user) throw notFound('No such user.');
      const given = body.notification === undefined ? {} : asObject(body.notification);
      const text = (key: string) => (typeof given[key] === 'string' ? (given[key] as string) : null);
      const n: Notification = {
        notificationId: newId(),
        ownerId: user.userId,
        type: text('type') ?? 'info',
        title: text('title') ?? 'Notification',
        message: text('message'),
        createdAt: new Date().toISOString(),
        isRead: false,
        analysisId: text('analysisId'),
        horseId: text('horseId'),
        horseName: text('horseName'),
        actionUrl: text('actionUrl'),
      };
      ctx.store.notifications.set(n.notificationId, n);
      const delivered = body.push === false ? 0 : ctx.hub.push(user.userId, publicNotification(n));
      return reply.code(201).send({ notification: publicNotification(n), delivered });
    });

    // Drops every hub connection of a user (the demo account by default) without a close message,
    // as a lost network does, so that the clients reconnect; answers how many were dropped.
    scope.post('/__control/hub/drop', async (request) => {
      const body = asObject(request.body ?? {});
      const user = ctx.store.userByEmail(typeof body.email === 'string' ? body.email : ctx.options.demo.email);
      if (!user) throw notFound('No such user.');
      return { dropped: ctx.hub.drop(user.userId) };
    });

    // How many handshaken hub connections a user (the demo account by default) has: a push reaches
    // exactly these, so a test waits here before it pushes.
    scope.get('/__control/hub', async (request) => {
      const query = request.query as { email?: unknown };
      const user = ctx.store.userByEmail(typeof query.email === 'string' ? query.email : ctx.options.demo.email);
      if (!user) throw notFound('No such user.');
      return { connected: ctx.hub.connectedCount(user.userId) };
    });

    scope.get('/__control/demo', async () => ({ ...ctx.options.demo }));

    // The seeded accounts with their sign-in and ids, and the ids of the seeded horses and analyses.
    scope.get('/__control/seed', async () => ({
      accounts: Object.fromEntries(
        (['demo', 'lena', 'admin'] as const).map((key) => [key, { ...ctx.options[key], userId: SEED_IDS.users[key] }]),
      ),
      horses: SEED_IDS.horses,
      analyses: SEED_IDS.analyses,
    }));

    // Adds an analysis in any status for a user (the demo account by default) on one of the horses
    // they may add analyses to. A finished one gets the demo result (`preset`, the upload's by
    // default); a failed one its `errorMessage`.
    scope.post('/__control/analyses', async (request, reply) => {
      const body = asObject(request.body);
      const v = new Validator();
      const horseId = v.requireString(body, 'horseId', 'Horse');
      const status = (body.status ?? 'pending') as AnalysisStatus;
      if (!STATUSES.has(status)) v.add('status', `Status must be one of ${[...STATUSES].join(', ')}.`);
      const preset = typeof body.preset === 'string' ? body.preset : UPLOAD_PRESET;
      if (!/^[a-z-]+$/.test(preset)) v.add('preset', 'Preset must name a result document.');
      const createdAt = body.createdAt ?? new Date().toISOString();
      if (typeof createdAt !== 'string' || Number.isNaN(Date.parse(createdAt))) v.add('createdAt', 'createdAt must be a date-time.');
      v.done();
      const user = ctx.store.userByEmail(typeof body.email === 'string' ? body.email : ctx.options.demo.email);
      if (!user) throw notFound('No such user.');
      const horse = ctx.store.horses.get(horseId);
      if (!horse || horseView(ctx.store, horse, user)?.access.analyses !== 'edit') throw notFound('No such horse of this user.');
      const text = (key: string, fallback: string) => (typeof body[key] === 'string' ? (body[key] as string) : fallback);
      const analysis = blankAnalysis(user.userId, horse, new Date(createdAt as string).toISOString(), {
        status,
        gait: text('gait', 'trot'),
        direction: text('direction', 'left_to_right'),
        fileName: text('fileName', 'video.mp4'),
      });
      if (status === 'completed' || status === 'warning') {
        try {
          completeAnalysis(analysis, ctx.fixtures, { preset, video: { source: ctx.fixtures.processedVideo, videoType: 'processed' }, cleanVideo: true }, Date.parse(analysis.createdAt));
        } catch {
          throw new ApiError(400, 'VALIDATION_ERROR', `No result document named ${preset}.`, { validationErrors: { preset: ['Unknown preset.'] } });
        }
        analysis.status = status;
      }
      if (status === 'failed') analysis.errorMessage = text('errorMessage', 'Processing failed.');
      ctx.store.analyses.set(analysis.analysisId, analysis);
      return reply.code(201).send({ analysis: publicAnalysis(analysisView(ctx.store, analysis, user)!) });
    });

    // Pending horse transfers with their link tokens (which no client answer shows).
    scope.get('/__control/transfers', async (request) => {
      const horseId = queryText(request, 'horseId');
      return {
        transfers: [...ctx.store.transfers.values()]
          .filter((t) => !horseId || t.horseId === horseId)
          .map(({ transferId, horseId: id, toUserId, toEmail, token, expiresAt }) => ({ transferId, horseId: id, toUserId, toEmail, token, expiresAt })),
      };
    });

    // Analysis links with their tokens (which only the link's address shows), of one analysis or all.
    scope.get('/__control/analysis-shares', async (request) => {
      const analysisId = queryText(request, 'analysisId');
      return {
        shares: [...ctx.store.analysisShares.values()]
          .filter((s) => !analysisId || s.analysisId === analysisId)
          .map((s) => ({ ...s, url: shareUrl(siteBase(ctx, request), s.token) })),
      };
    });

    // The e-mails sent so far, oldest first, with the link each asks the reader to open.
    scope.get('/__control/outbox', async (request) => ({
      emails: ctx.outbox.list({ to: queryText(request, 'to'), kind: queryText(request, 'kind') }),
    }));

    // Who signs in at each provider, and whether the provider refuses (error=access_denied).
    const providerView = (name: ProviderName) => ({
      ...ctx.providers.settings[name],
      clientId: ctx.providers.audience(name),
    });
    scope.get('/__control/providers', async () => Object.fromEntries(PROVIDERS.map((name) => [name, providerView(name)])));
    scope.post<{ Params: { provider: string } }>('/__control/providers/:provider', async (request) => {
      const name = request.params.provider as ProviderName;
      if (!PROVIDERS.includes(name)) throw notFound(`No provider ${request.params.provider}.`);
      const body = asObject(request.body);
      const v = new Validator();
      if (body.deny !== undefined && typeof body.deny !== 'boolean') v.add('deny', 'deny must be true or false.');
      const identity = body.identity === undefined ? {} : asObject(body.identity);
      for (const key of ['sub', 'email'] as const) {
        if (identity[key] !== undefined && (typeof identity[key] !== 'string' || identity[key] === '')) v.add(`identity.${key}`, `${key} must be a text.`);
      }
      for (const key of ['firstName', 'lastName'] as const) {
        if (identity[key] !== undefined && identity[key] !== null && typeof identity[key] !== 'string') v.add(`identity.${key}`, `${key} must be a text or null.`);
      }
      if (identity.emailVerified !== undefined && typeof identity.emailVerified !== 'boolean') v.add('identity.emailVerified', 'emailVerified must be true or false.');
      v.done();
      const settings = ctx.providers.settings[name];
      if (typeof body.deny === 'boolean') settings.deny = body.deny;
      for (const key of ['sub', 'email', 'emailVerified', 'firstName', 'lastName'] as const) {
        if (identity[key] !== undefined) (settings.identity as unknown as Record<string, unknown>)[key] = identity[key];
      }
      return providerView(name);
    });

    // Changes what later calls see: the lifetime of access tokens and of hub tokens issued from now on, the block size
    // of new upload sessions, the address that upload URLs name (null: the blob store's own), and
    // the failure text the next analysis to start ends with (null: none). Answers the settings in
    // force; a reset restores the start values.
    scope.get('/__control/settings', async () => ({ ...ctx.settings }));
    scope.post('/__control/settings', async (request) => {
      const body = asObject(request.body);
      const v = new Validator();
      const whole = (key: 'accessTokenSeconds' | 'hubTokenSeconds' | 'chunkSizeBytes', label: string) => {
        const value = body[key];
        if (value === undefined) return undefined;
        if (typeof value !== 'number' || !Number.isSafeInteger(value) || value < 1) v.add(key, `${label} must be a whole number from 1.`);
        return value as number;
      };
      const accessTokenSeconds = whole('accessTokenSeconds', 'Access token lifetime');
      const hubTokenSeconds = whole('hubTokenSeconds', 'Hub token lifetime');
      const chunkSizeBytes = whole('chunkSizeBytes', 'Chunk size');
      const publicUrl = body.blobPublicEndpoint;
      if (publicUrl !== undefined && publicUrl !== null && (typeof publicUrl !== 'string' || !/^https?:\/\/[^/]+/.test(publicUrl))) {
        v.add('blobPublicEndpoint', 'Blob public endpoint must be an http(s) URL or null.');
      }
      const failure = body.nextAnalysisFailure;
      if (failure !== undefined && failure !== null && (typeof failure !== 'string' || failure.trim() === '' || failure.length > 2000)) {
        v.add('nextAnalysisFailure', 'The next analysis failure must be a text of 1 to 2000 characters, or null.');
      }
      v.done();
      if (accessTokenSeconds !== undefined) {
        ctx.settings.accessTokenSeconds = accessTokenSeconds;
        ctx.tokens.setAccessTtl(accessTokenSeconds);
      }
      if (hubTokenSeconds !== undefined) ctx.settings.hubTokenSeconds = hubTokenSeconds;
      if (chunkSizeBytes !== undefined) ctx.settings.chunkSizeBytes = chunkSizeBytes;
      if (publicUrl !== undefined) ctx.settings.blobPublicEndpoint = publicUrl as string | null;
      if (failure !== undefined) ctx.settings.nextAnalysisFailure = failure as string | null;
      return { ...ctx.settings };
    });
  });
}
