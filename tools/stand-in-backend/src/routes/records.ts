// Horses and analyses of the signed-in user, with entity tags for the lists.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { notFound } from '../errors.js';
import { queryText, requireUser, sendWithEtag } from '../http.js';
import type { Analysis } from '../store.js';
import { publicAnalysis } from '../timeline.js';

const RECENT_MS = 10 * 60_000;

function clampInt(text: string | undefined, fallback: number, min: number, max: number): number {
  const n = Number.parseInt(text ?? '', 10);
  return Number.isFinite(n) ? Math.min(max, Math.max(min, n)) : fallback;
}

export function recordRoutes(app: FastifyInstance, ctx: Context): void {
  app.get('/api/horses', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const horses = ctx.store
      .horsesOf(user.userId)
      .sort((a, b) => a.createdAt.localeCompare(b.createdAt))
      .map(({ ownerId, ...h }) => ({ ...h, ownerId }));
    return sendWithEtag(request, reply, horses);
  });

  app.get<{ Params: { id: string } }>('/api/horses/:id', async (request) => {
    const user = await requireUser(ctx, request);
    const horse = ctx.store.horses.get(request.params.id);
    if (!horse || horse.ownerId !== user.userId) throw notFound('Horse not found.');
    return horse;
  });

  app.get('/api/analyses', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const page = clampInt(queryText(request, 'page'), 1, 1, 1_000_000);
    const pageSize = clampInt(queryText(request, 'pageSize'), 50, 1, 100);
    const filters: [keyof Analysis, string | undefined][] = [
      ['horseId', queryText(request, 'horseId')],
      ['status', queryText(request, 'status')],
      ['gait', queryText(request, 'gait')],
    ];
    const dateFrom = queryText(request, 'dateFrom');
    const dateTo = queryText(request, 'dateTo');
    const search = queryText(request, 'search')?.trim().toLowerCase();
    const ascending = queryText(request, 'sortDirection') === 'asc';
    const matching = ctx.store
      .analysesOf(user.userId)
      .filter((a) => filters.every(([key, value]) => !value || a[key] === value))
      .filter((a) => !dateFrom || a.createdAt >= dateFrom)
      .filter((a) => !dateTo || a.createdAt < dateTo)
      .filter((a) => !search || [a.horseName, a.status, a.gait, a.note ?? ''].some((f) => f.toLowerCase().includes(search)))
      .sort((a, b) => {
        const order = a.createdAt.localeCompare(b.createdAt) || a.analysisId.localeCompare(b.analysisId);
        return ascending ? order : -order;
      });
    const items = matching.slice((page - 1) * pageSize, page * pageSize).map(publicAnalysis);
    const hasMore = page * pageSize < matching.length;
    reply.header('x-total-count', String(matching.length)).header('x-has-more', String(hasMore));
    return sendWithEtag(request, reply, {
      items,
      page,
      pageSize,
      totalCount: matching.length,
      hasMore,
      queryApplied: true,
    });
  });

  app.get('/api/analyses/active/check', async (request) => {
    const user = await requireUser(ctx, request);
    const mine = ctx.store.analysesOf(user.userId);
    const hasActive = mine.some((a) => a.status === 'in_queue' || a.status === 'processing');
    const recent = mine
      .filter((a) => (a.status === 'completed' || a.status === 'failed' || a.status === 'warning') && a.queuedAt !== null)
      .filter((a) => a.finishedAt !== null && Date.now() - a.finishedAt <= RECENT_MS)
      .sort((a, b) => (b.finishedAt ?? 0) - (a.finishedAt ?? 0))[0];
    return {
      hasActive,
      recentlyCompletedId: recent?.analysisId ?? null,
      recentlyCompletedStatus: recent?.status ?? null,
    };
  });

  app.get<{ Params: { id: string } }>('/api/analyses/:id', async (request) => {
    const user = await requireUser(ctx, request);
    const analysis = ctx.store.analyses.get(request.params.id);
    if (!analysis || analysis.ownerId !== user.userId) throw notFound('Analysis not found.');
    return publicAnalysis(analysis);
  });

  app.get<{ Params: { id: string } }>('/api/analyses/:id/progress', async (request) => {
    const user = await requireUser(ctx, request);
    const analysis = ctx.store.analyses.get(request.params.id);
    if (!analysis || analysis.ownerId !== user.userId) throw notFound('Analysis not found.');
    return ctx.timeline.progress(analysis);
  });
}
