// The analysis records a user sees (their own horses' and those of horses shared with them): the
// paged list with search, filters and sort, one analysis, its progress, note and recording
// conditions, the viewed mark, a retry of a failed one, deletion, the calendar and a horse's
// analyses.
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { isAdmin, listedAnalyses, requireSection, visibleAnalysis, visibleHorse, type AnalysisView } from '../access.js';
import type { Context } from '../context.js';
import { DAY_MS, dayText } from '../dates.js';
import { ApiError, Validator, asObject, badRequest, conflict } from '../errors.js';
import { queryText, requireUser, sendWithEtag } from '../http.js';
import type { Analysis } from '../store.js';
import { publicAnalysis } from '../views.js';

const RECENT_MS = 10 * 60_000;
const NOTE_LIMIT = 500;

function clampInt(text: string | undefined, fallback: number, min: number, max: number): number {
  const n = Number.parseInt(text ?? '', 10);
  return Number.isFinite(n) ? Math.min(max, Math.max(min, n)) : fallback;
}

// Sort keys: times and numbers compare as numbers (absent numbers as -1), texts in lower case.
const SORT_KEYS: Record<string, (a: Analysis) => number | string> = {
  createdAt: (a) => Date.parse(a.createdAt),
  horseName: (a) => a.horseName.toLowerCase(),
  videoLength: (a) => a.videoLength ?? -1,
  gait: (a) => a.gait.toLowerCase(),
  anomaliesDetected: (a) => a.anomaliesDetected,
  status: (a) => a.status.toLowerCase(),
  quality: (a) => a.analysisQualityScore ?? -1,
};

function compare(x: number | string, y: number | string): number {
  return typeof x === 'number' && typeof y === 'number' ? x - y : String(x).localeCompare(String(y));
}

// The recording conditions and their values; null clears one.
const CONDITIONS: Record<string, (value: unknown) => boolean> = {
  surface: (v) => v === 'soft' || v === 'hard',
  warmUp: (v) => v === 'warm' || v === 'cold',
  shoeing: (v) => v === 'fresh' || v === 'mid' || v === 'due' || v === 'barefoot',
  nerveBlock: (v) => typeof v === 'boolean',
  flexionTest: (v) => typeof v === 'boolean',
  note: (v) => typeof v === 'string' && v.length <= NOTE_LIMIT,
};

// The fields that only an administrator corrects, beside the conditions.
const ADMIN_DETAILS: Record<string, (value: unknown) => boolean> = {
  gait: (v) => v === 'walk' || v === 'trot' || v === 'canter' || v === 'unknown',
  direction: (v) => v === 'left_to_right' || v === 'right_to_left' || v === 'unknown',
  createdAt: (v) => typeof v === 'string' && !Number.isNaN(Date.parse(v)),
};

export function analysisRoutes(app: FastifyInstance, ctx: Context): void {
  const one = async (request: FastifyRequest<{ Params: { id: string } }>) => {
    const user = await requireUser(ctx, request);
    return { user, view: visibleAnalysis(ctx.store, user, request.params.id) };
  };
  const annotate = (view: AnalysisView) => {
    if (!view.canAnnotate) throw new ApiError(403, 'FORBIDDEN', 'Only the one who made the analysis can change it.');
  };
  const changed = (analysis: Analysis) => {
    analysis.updatedAt = new Date().toISOString();
  };

  app.get('/api/analyses', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const page = clampInt(queryText(request, 'page'), 1, 1, 1_000_000);
    const pageSize = clampInt(queryText(request, 'pageSize'), 50, 1, 100);
    const sortBy = queryText(request, 'sortBy') || 'createdAt';
    const sortKey = SORT_KEYS[sortBy];
    if (!sortKey) throw badRequest(`sortBy must be one of ${Object.keys(SORT_KEYS).join(', ')}.`, { sortBy: ['Unknown sort key.'] });
    const direction = queryText(request, 'sortDirection') === 'asc' ? 1 : -1;
    const filters: [keyof Analysis, string | undefined][] = [
      ['horseId', queryText(request, 'horseId')],
      ['status', queryText(request, 'status')],
      ['gait', queryText(request, 'gait')],
    ];
    const dateFrom = queryText(request, 'dateFrom');
    const dateTo = queryText(request, 'dateTo');
    const search = queryText(request, 'search')?.trim().toLowerCase();
    const matching = listedAnalyses(ctx.store, user)
      .filter(({ analysis: a }) => filters.every(([key, value]) => !value || a[key] === value))
      .filter(({ analysis: a }) => !dateFrom || a.createdAt >= dateFrom)
      .filter(({ analysis: a }) => !dateTo || a.createdAt < dateTo)
      .filter(({ analysis: a }) => !search || [a.horseName, a.status, a.gait, a.note ?? ''].some((f) => f.toLowerCase().includes(search)))
      .sort((x, y) => direction * (compare(sortKey(x.analysis), sortKey(y.analysis)) || x.analysis.analysisId.localeCompare(y.analysis.analysisId)));
    const items = matching.slice((page - 1) * pageSize, page * pageSize).map(publicAnalysis);
    const hasMore = page * pageSize < matching.length;
    reply.header('x-total-count', String(matching.length)).header('x-has-more', String(hasMore));
    return sendWithEtag(request, reply, { items, page, pageSize, totalCount: matching.length, hasMore, queryApplied: true });
  });

  // Whether an analysis the user made is still running, and the last one that finished lately.
  app.get('/api/analyses/active/check', async (request) => {
    const user = await requireUser(ctx, request);
    const mine = [...ctx.store.analyses.values()].filter((a) => a.userId === user.userId);
    const recent = mine
      .filter((a) => (a.status === 'completed' || a.status === 'failed' || a.status === 'warning') && a.queuedAt !== null)
      .filter((a) => a.finishedAt !== null && Date.now() - a.finishedAt <= RECENT_MS)
      .sort((a, b) => (b.finishedAt ?? 0) - (a.finishedAt ?? 0))[0];
    return {
      hasActive: mine.some((a) => a.status === 'in_queue' || a.status === 'processing'),
      recentlyCompletedId: recent?.analysisId ?? null,
      recentlyCompletedStatus: recent?.status ?? null,
    };
  });

  // Analyses per day (UTC) over the last `days` days (365 by default), of one horse or all.
  app.get('/api/analyses/calendar', async (request) => {
    const user = await requireUser(ctx, request);
    const days = clampInt(queryText(request, 'days'), 365, 1, 3660);
    const horseId = queryText(request, 'horseId');
    if (horseId) requireSection(visibleHorse(ctx.store, user, horseId), 'analyses', 'view');
    const from = dayText(Date.now() - (days - 1) * DAY_MS);
    const counts = new Map<string, number>();
    for (const { analysis } of listedAnalyses(ctx.store, user)) {
      const date = analysis.createdAt.slice(0, 10);
      if ((!horseId || analysis.horseId === horseId) && date >= from) counts.set(date, (counts.get(date) ?? 0) + 1);
    }
    return { data: [...counts].sort(([a], [b]) => a.localeCompare(b)).map(([date, count]) => ({ date, count })) };
  });

  app.get<{ Params: { id: string } }>('/api/horses/:id/analyses', async (request) => {
    const user = await requireUser(ctx, request);
    const horse = visibleHorse(ctx.store, user, request.params.id);
    requireSection(horse, 'analyses', 'view');
    return listedAnalyses(ctx.store, user)
      .filter(({ analysis }) => analysis.horseId === horse.horse.horseId)
      .sort((x, y) => y.analysis.createdAt.localeCompare(x.analysis.createdAt))
      .map(publicAnalysis);
  });

  app.get<{ Params: { id: string } }>('/api/analyses/:id', async (request) => publicAnalysis((await one(request)).view));

  app.get<{ Params: { id: string } }>('/api/analyses/:id/progress', async (request) => ctx.timeline.progress((await one(request)).view.analysis));

  app.patch<{ Params: { id: string } }>('/api/analyses/:id/note', async (request) => {
    const { view } = await one(request);
    annotate(view);
    const body = asObject(request.body);
    const v = new Validator();
    if (!('note' in body)) v.add('note', 'Note is required (null removes it).');
    else if (body.note !== null && !CONDITIONS.note!(body.note)) v.add('note', `Note must be a text of at most ${NOTE_LIMIT} characters, or null.`);
    v.done();
    view.analysis.note = (body.note as string | null) || null;
    changed(view.analysis);
    return publicAnalysis(view);
  });

  app.patch<{ Params: { id: string } }>('/api/analyses/:id/details', async (request) => {
    const { user, view } = await one(request);
    annotate(view);
    const body = asObject(request.body);
    const v = new Validator();
    const keys = Object.keys(body);
    const fields = isAdmin(user) ? { ...CONDITIONS, ...ADMIN_DETAILS } : CONDITIONS;
    if (keys.length === 0) v.add('details', 'Send at least one of surface, warmUp, shoeing, nerveBlock, flexionTest, note.');
    for (const key of keys) {
      const valid = fields[key];
      if (!valid) v.add(key, `${key} is not a recording condition.`);
      else if (body[key] !== null && !valid(body[key])) v.add(key, `${key} has a value it cannot take.`);
    }
    v.done();
    for (const key of keys) {
      const value = key === 'note' ? (body.note as string | null) || null : key === 'createdAt' ? new Date(body.createdAt as string).toISOString() : body[key];
      (view.analysis as unknown as Record<string, unknown>)[key] = value;
    }
    changed(view.analysis);
    return publicAnalysis(view);
  });

  app.post<{ Params: { id: string } }>('/api/analyses/:id/viewed', async (request, reply) => {
    const { view } = await one(request);
    view.analysis.viewedAt = new Date().toISOString();
    return reply.code(204).send();
  });

  // A failed analysis runs again on the video the service already has; only its maker may ask.
  app.post<{ Params: { id: string } }>('/api/analyses/:id/retry', async (request) => {
    const { user, view } = await one(request);
    const analysis = view.analysis;
    if (analysis.userId !== user.userId) throw new ApiError(403, 'FORBIDDEN', 'Only the one who made the analysis can retry it.');
    if (analysis.status !== 'failed') throw conflict('ANALYSIS_NOT_FAILED', 'Only a failed analysis can be retried.');
    ctx.timeline.restart(analysis);
    return { analysisId: analysis.analysisId, status: analysis.status, message: 'The analysis was queued again.' };
  });

  app.delete<{ Params: { id: string } }>('/api/analyses/:id', async (request) => {
    const { view } = await one(request);
    if (!view.canDelete) throw new ApiError(403, 'FORBIDDEN', 'You cannot delete this analysis.');
    ctx.store.deleteAnalysis(view.analysis.analysisId);
    return { message: 'Analysis deleted.', analysisId: view.analysis.analysisId };
  });
}
