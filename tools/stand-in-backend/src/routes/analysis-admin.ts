// What administrators do to any user's analysis: read its administration summary, replace its
// result with a corrected revision and restore the original, reanalyse it privately on their own
// test horse and send the reanalysis to the user, move analyses to another horse, find horses of
// any user, and send corrected body points. Every call checks the role again: the interface only
// hides the tools, it does not guard them.
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { isAdmin } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, badRequest, conflict, notFound } from '../errors.js';
import { queryText, requireUser } from '../http.js';
import { blankAnalysis } from '../results.js';
import { blankHorse, type Analysis, type Horse, type User } from '../store.js';

// The owner is notified once, this long after the first change made for them.
const NOTICE_DELAY_MS = 15 * 60_000;
const TEST_HORSE = 'Test Horse';
const MAX_TRAINING_FRAMES = 400;
const SEARCH_LIMIT = 20;
const JPEG_START = Buffer.from([0xff, 0xd8, 0xff]);
const POSE_BODY_LIMIT = 64 * 1024 * 1024;
const REVISION_BODY_LIMIT = 16 * 1024 * 1024;

export const MOVE_REASONS = ['not_found', 'private_reanalysis', 'not_finished', 'already_there'] as const;

// What the service keeps about an analysis beside its record once an administrator touched it.
interface AdminState {
  edited: boolean;
  original: Buffer | null;
  noticeDueAt: string | null;
  sourceAnalysisId: string | null;
}

// Keyed by the record itself, so that a reset of the store forgets the state with the records.
const states = new WeakMap<Analysis, AdminState>();

function stateOf(analysis: Analysis): AdminState {
  let state = states.get(analysis);
  if (!state) {
    state = { edited: false, original: null, noticeDueAt: null, sourceAnalysisId: null };
    states.set(analysis, state);
  }
  return state;
}

const ownerView = (user: User | undefined) =>
  user ? { userId: user.userId, email: user.email, firstName: user.firstName, lastName: user.lastName, username: user.username } : null;

const isRunning = (a: Analysis): boolean => a.status === 'pending' || a.status === 'in_queue' || a.status === 'processing';

export function analysisAdminRoutes(app: FastifyInstance, ctx: Context): void {
  const requireAdmin = async (request: FastifyRequest): Promise<User> => {
    const user = await requireUser(ctx, request);
    if (!isAdmin(user)) throw new ApiError(403, 'FORBIDDEN', 'Only administrators can do this.');
    return user;
  };
  const analysisOf = (id: string): Analysis => {
    const analysis = ctx.store.analyses.get(id);
    if (!analysis) throw notFound('Analysis not found.');
    return analysis;
  };
  const noticeSoon = (state: AdminState) => {
    state.noticeDueAt ??= new Date(Date.now() + NOTICE_DELAY_MS).toISOString();
  };

  // The administrator's own horse for private reanalyses, made on first use.
  const testHorseOf = (admin: User): Horse => {
    const own = [...ctx.store.horses.values()].filter((h) => h.ownerId === admin.userId);
    const found = own.find((h) => h.name === TEST_HORSE);
    if (found) return found;
    const horse = blankHorse(admin.userId, new Date().toISOString(), { name: TEST_HORSE });
    ctx.store.horses.set(horse.horseId, horse);
    return horse;
  };

  // A private copy of the recording on the test horse, run by the timeline like a fresh upload.
  const reanalyse = (admin: User, source: Analysis): Analysis => {
    const video = source.stored.video ?? (source.stored.cleanVideo ? { source: source.stored.cleanVideo, videoType: 'clean' } : null);
    if (!video) throw conflict('ORIGINAL_VIDEO_NOT_FOUND', 'The original video of this analysis is no longer kept.');
    const copy = blankAnalysis(admin.userId, testHorseOf(admin), new Date().toISOString(), {
      gait: source.gait,
      direction: source.direction,
      fileName: source.fileName,
      fps: source.fps,
    });
    copy.stored = { ...copy.stored, video };
    ctx.store.analyses.set(copy.analysisId, copy);
    stateOf(copy).sourceAnalysisId = source.analysisId;
    ctx.timeline.start(copy);
    return copy;
  };

  app.get<{ Params: { id: string } }>('/api/analyses/:id/admin-info', async (request) => {
    await requireAdmin(request);
    const analysis = analysisOf(request.params.id);
    const state = stateOf(analysis);
    const horse = ctx.store.horses.get(analysis.horseId);
    const ownerId = horse?.ownerId ?? analysis.userId;
    const all = [...ctx.store.analyses.values()];
    return {
      analysisId: analysis.analysisId,
      resultVersion: analysis.resultVersion,
      edited: state.edited,
      noticeDueAt: state.noticeDueAt,
      sourceAnalysisId: state.sourceAnalysisId,
      reanalyses: all
        .filter((a) => states.get(a)?.sourceAnalysisId === analysis.analysisId)
        .sort((x, y) => y.createdAt.localeCompare(x.createdAt))
        .map((a) => ({ analysisId: a.analysisId, completedAt: a.status === 'completed' && a.finishedAt !== null ? new Date(a.finishedAt).toISOString() : null, status: a.status })),
      owner: ownerView(ctx.store.users.get(ownerId)),
      ownerHorses: [...ctx.store.horses.values()].filter((h) => h.ownerId === ownerId).map((h) => ({ horseId: h.horseId, name: h.name })),
      horseAnalyses: all
        .filter((a) => a.horseId === analysis.horseId)
        .sort((x, y) => y.createdAt.localeCompare(x.createdAt))
        .map((a) => ({ analysisId: a.analysisId, createdAt: a.createdAt, gait: a.gait, status: a.status })),
    };
  });

  app.put<{ Params: { id: string } }>('/api/analyses/:id/result/revision', { bodyLimit: REVISION_BODY_LIMIT }, async (request) => {
    await requireAdmin(request);
    const analysis = analysisOf(request.params.id);
    const doc = asObject(request.body);
    if (!analysis.stored.result) throw conflict('RESULT_NOT_FOUND', 'The analysis has no result to revise.');
    const state = stateOf(analysis);
    state.original ??= analysis.stored.result;
    state.edited = true;
    noticeSoon(state);
    analysis.stored.result = Buffer.from(JSON.stringify({ ...doc, analysisId: analysis.analysisId }));
    analysis.resultVersion += 1;
    analysis.updatedAt = new Date().toISOString();
    return { analysisId: analysis.analysisId, resultVersion: analysis.resultVersion, edited: true, noticeDueAt: state.noticeDueAt };
  });

  app.post<{ Params: { id: string } }>('/api/analyses/:id/result/revision/restore', async (request) => {
    await requireAdmin(request);
    const analysis = analysisOf(request.params.id);
    const state = stateOf(analysis);
    if (!state.edited || !state.original) throw conflict('RESULT_NOT_EDITED', 'The analysis shows its original result already.');
    analysis.stored.result = state.original;
    state.original = null;
    state.edited = false;
    noticeSoon(state);
    analysis.resultVersion += 1;
    analysis.updatedAt = new Date().toISOString();
    return { analysisId: analysis.analysisId, resultVersion: analysis.resultVersion, edited: false, noticeDueAt: state.noticeDueAt };
  });

  app.post<{ Params: { id: string } }>('/api/analyses/:id/reanalyze', async (request) => {
    const admin = await requireAdmin(request);
    if (queryText(request, 'target') !== 'admin') throw badRequest('target must be admin.', { target: ['Only admin is supported.'] });
    const copy = reanalyse(admin, analysisOf(request.params.id));
    return { analysisId: copy.analysisId, status: copy.status };
  });

  app.post<{ Params: { id: string } }>('/api/analyses/:id/send-to-user', async (request) => {
    const admin = await requireAdmin(request);
    const copy = analysisOf(request.params.id);
    const sourceId = states.get(copy)?.sourceAnalysisId;
    if (!sourceId) throw conflict('NOT_A_REANALYSIS', 'Only a private reanalysis can be sent to the user.');
    if (copy.status !== 'completed') throw conflict('ANALYSIS_NOT_COMPLETED', 'The reanalysis has not completed.');
    const target = analysisOf(sourceId);
    const state = stateOf(target);
    Object.assign(target, {
      status: copy.status,
      steps: copy.steps,
      anomalies: copy.anomalies,
      anomaliesDetected: copy.anomaliesDetected,
      findingLevel: copy.findingLevel,
      analysisQualityScore: copy.analysisQualityScore,
      analysisQualityLabel: copy.analysisQualityLabel,
      videoLength: copy.videoLength,
      errorMessage: null,
      stored: { ...copy.stored, result: copy.stored.result && Buffer.from(JSON.stringify({ ...JSON.parse(copy.stored.result.toString()), analysisId: target.analysisId })) },
      resultVersion: target.resultVersion + 1,
      updatedAt: new Date().toISOString(),
    });
    state.edited = false;
    state.original = null;
    const notified = target.userId !== admin.userId;
    if (notified) noticeSoon(state);
    return { notified, analysisId: target.analysisId };
  });

  app.post('/api/analyses/manage/move', async (request) => {
    const admin = await requireAdmin(request);
    const body = asObject(request.body);
    const v = new Validator();
    const ids = body.analysisIds;
    if (!Array.isArray(ids) || ids.length === 0 || !ids.every((id) => typeof id === 'string')) v.add('analysisIds', 'analysisIds must be a non-empty list of ids.');
    const horseId = v.requireString(body, 'horseId');
    v.done();
    const horse = ctx.store.horses.get(horseId);
    if (!horse) throw notFound('Horse not found.');
    const moved: string[] = [];
    const skipped: { analysisId: string; reason: (typeof MOVE_REASONS)[number] }[] = [];
    for (const id of ids as string[]) {
      const analysis = ctx.store.analyses.get(id);
      const reason = !analysis
        ? 'not_found'
        : states.get(analysis)?.sourceAnalysisId
          ? 'private_reanalysis'
          : isRunning(analysis)
            ? 'not_finished'
            : analysis.horseId === horse.horseId
              ? 'already_there'
              : null;
      if (reason || !analysis) {
        skipped.push({ analysisId: id, reason: reason ?? 'not_found' });
        continue;
      }
      Object.assign(analysis, { horseId: horse.horseId, horseName: horse.name, userId: horse.ownerId, updatedAt: new Date().toISOString() });
      for (const share of [...ctx.store.analysisShares.values()]) if (share.analysisId === id) ctx.store.analysisShares.delete(share.shareId);
      moved.push(id);
    }
    const notify = moved.length > 0 && horse.ownerId !== admin.userId;
    return { moved, skipped, noticeDueAt: notify ? new Date(Date.now() + NOTICE_DELAY_MS).toISOString() : null };
  });

  app.post('/api/horses/manage/search', async (request) => {
    await requireAdmin(request);
    const body = asObject(request.body);
    const search = typeof body.search === 'string' ? body.search.trim().toLowerCase() : '';
    const ownerId = typeof body.ownerId === 'string' ? body.ownerId : '';
    if (!search && !ownerId) throw badRequest('Send a search text or an ownerId.', { search: ['search or ownerId is required.'] });
    const matches = (h: Horse, owner: User | undefined): boolean => {
      if (!search) return h.ownerId === ownerId;
      const texts = [h.name, h.horseId, owner?.email ?? '', owner?.username ?? '', `${owner?.firstName ?? ''} ${owner?.lastName ?? ''}`];
      return texts.some((t) => t.toLowerCase().includes(search));
    };
    const items = [...ctx.store.horses.values()]
      .map((h) => ({ h, owner: ctx.store.users.get(h.ownerId) }))
      .filter(({ h, owner }) => h.isActive && matches(h, owner))
      .sort((x, y) => x.h.name.localeCompare(y.h.name))
      .slice(0, SEARCH_LIMIT)
      .map(({ h, owner }) => ({ horseId: h.horseId, name: h.name, breed: h.breed, owner: ownerView(owner), analysisCount: ctx.store.analysesOfHorse(h.horseId).length }));
    return { items };
  });

  app.post<{ Params: { id: string } }>('/api/analyses/:id/pose-corrections', { bodyLimit: POSE_BODY_LIMIT }, async (request) => {
    const admin = await requireAdmin(request);
    const source = analysisOf(request.params.id);
    const body = asObject(request.body);
    const v = new Validator();
    if (body.target !== 'private' && body.target !== 'user') v.add('target', 'target must be private or user.');
    const pose = body.pose as Record<string, unknown> | null;
    if (!pose || typeof pose !== 'object' || pose.version !== 1 || !Array.isArray(pose.points) || !pose.points.every(Array.isArray)) {
      v.add('pose', 'pose must be a version 1 pose document with its points rows.');
    }
    const rows = (field: string): number[] => {
      const list = body[field];
      const ok = Array.isArray(list) && list.every((r, i) => Number.isInteger(r) && r >= 0 && (i === 0 || r > list[i - 1]));
      if (!ok) v.add(field, `${field} must be ascending row numbers.`);
      return ok ? (list as number[]) : [];
    };
    const edited = rows('editedRows');
    rows('checkedRows');
    if (edited.length === 0 && !v.has('editedRows')) v.add('editedRows', 'At least one row must be edited.');
    if (typeof body.forTraining !== 'boolean') v.add('forTraining', 'forTraining must be true or false.');
    const frames = body.frames;
    if (!Array.isArray(frames)) v.add('frames', 'frames must be a list.');
    else if (frames.length > MAX_TRAINING_FRAMES) v.add('frames', `At most ${MAX_TRAINING_FRAMES} frames are kept for training.`);
    else if (!frames.every((f) => Number.isInteger(f?.row) && typeof f?.jpeg === 'string' && Buffer.from(f.jpeg, 'base64').subarray(0, 3).equals(JPEG_START))) {
      v.add('frames', 'Every frame needs its row and a JPEG picture in base64.');
    }
    v.done();
    const copy = reanalyse(admin, source);
    return { analysisId: copy.analysisId, sendToUser: body.target === 'user', trainingFrames: body.forTraining ? (frames as unknown[]).length : 0 };
  });
}
