// Links that share one analysis for 30 days. The horse's owner creates and revokes them and sees
// who opened them; anyone with the link's token reads the analysis, and a signed-in reader other
// than the owner is recorded as a viewer and keeps the analysis in their "shared with you" list.
import { randomBytes } from 'node:crypto';
import type { FastifyInstance, FastifyReply, FastifyRequest } from 'fastify';
import { visibleAnalysis } from '../access.js';
import type { Context } from '../context.js';
import { DAY_MS } from '../dates.js';
import { ApiError, conflict, notFound } from '../errors.js';
import { originOf } from '../files.js';
import { optionalUser, requireUser, siteBase } from '../http.js';
import { newId, type AnalysisShare, type User } from '../store.js';
import { analysisRecord, fullName } from '../views.js';

const SHARE_DAYS = 30;
const VIDEO_ADDRESS_SECONDS = 3600;
const TOKEN_PATTERN = /^[0-9a-f]{64}$/;
const UNAVAILABLE = 'This link is unavailable, revoked or expired.';

export const shareUrl = (site: string, token: string): string => `${site.replace(/\/+$/, '')}/shared-analysis#token=${token}`;

const noStore = (reply: FastifyReply) => reply.header('cache-control', 'no-store');

export function analysisShareRoutes(app: FastifyInstance, ctx: Context): void {
  const store = ctx.store;
  const active = (share: AnalysisShare) => Date.parse(share.expiresAt) > Date.now() && store.analyses.has(share.analysisId);

  // An analysis of a horse the caller owns: others who see it get 403, everyone else 404.
  const ownedAnalysis = async (request: FastifyRequest<{ Params: { id: string } }>) => {
    const user = await requireUser(ctx, request);
    const view = visibleAnalysis(store, user, request.params.id);
    if (!view.horse?.owner) throw new ApiError(403, 'FORBIDDEN', 'Only the owner of the horse can share its analyses.');
    return { user, analysis: view.analysis };
  };

  // The owner's own openings count for nothing; anyone else signed in becomes a viewer and a
  // recipient, and an opening without an account is counted.
  const recordOpening = (share: AnalysisShare, user: User | null) => {
    if (!user) {
      share.anonymousViews += 1;
      return;
    }
    if (user.userId === share.ownerId) return;
    const now = new Date().toISOString();
    const viewer = share.viewers.find((v) => v.userId === user.userId);
    if (viewer) viewer.lastViewedAt = now;
    else share.viewers.push({ userId: user.userId, lastViewedAt: now });
    if (!share.receivedBy.includes(user.userId)) share.receivedBy.push(user.userId);
  };

  const sharedAnalysis = (request: FastifyRequest, share: AnalysisShare) => {
    const analysis = store.analyses.get(share.analysisId)!;
    const { video, cleanVideo, result } = analysis.stored;
    const file = video ? 'video.mp4' : cleanVideo ? 'clean.mp4' : null;
    return {
      shareId: share.shareId,
      analysis: analysisRecord(analysis),
      resultData: result ? JSON.parse(result.toString('utf8')) : null,
      horse: { name: store.horses.get(analysis.horseId)?.name ?? analysis.horseName },
      ...(file ? { videoUrl: ctx.files.address(`analyses/${analysis.analysisId}/${file}`, VIDEO_ADDRESS_SECONDS, originOf(request)) } : {}),
      expiresAt: share.expiresAt,
    };
  };

  // What the lists say of a link's analysis.
  const subject = (share: AnalysisShare) => {
    const analysis = store.analyses.get(share.analysisId)!;
    return { analysisId: analysis.analysisId, horseName: store.horses.get(analysis.horseId)?.name ?? analysis.horseName, analysisDate: analysis.createdAt, gait: analysis.gait };
  };

  const receivedShare = (user: User, shareId: string): AnalysisShare => {
    const share = store.analysisShares.get(shareId);
    if (!share || !active(share) || !share.receivedBy.includes(user.userId)) throw notFound(UNAVAILABLE);
    return share;
  };

  app.post<{ Params: { id: string } }>('/api/analyses/:id/shares', async (request, reply) => {
    const { user, analysis } = await ownedAnalysis(request);
    if (analysis.status !== 'completed' && analysis.status !== 'warning') {
      throw conflict('ANALYSIS_NOT_SHAREABLE', 'Only a finished analysis can be shared.');
    }
    const now = Date.now();
    const share: AnalysisShare = {
      shareId: newId(),
      analysisId: analysis.analysisId,
      ownerId: user.userId,
      token: randomBytes(32).toString('hex'),
      createdAt: new Date(now).toISOString(),
      expiresAt: new Date(now + SHARE_DAYS * DAY_MS).toISOString(),
      viewers: [],
      anonymousViews: 0,
      receivedBy: [],
    };
    store.analysisShares.set(share.shareId, share);
    return reply.code(201).send({ shareId: share.shareId, url: shareUrl(siteBase(ctx, request), share.token), expiresAt: share.expiresAt });
  });

  // The caller's links still in force, over all their analyses, newest first.
  app.get('/api/analysis-shares', async (request, reply) => {
    const user = await requireUser(ctx, request);
    noStore(reply);
    return [...store.analysisShares.values()]
      .filter((s) => s.ownerId === user.userId && active(s))
      .sort((a, b) => b.createdAt.localeCompare(a.createdAt))
      .map((s) => {
        const { analysisId, horseName, analysisDate } = subject(s);
        return { shareId: s.shareId, analysisId, horseName, analysisDate, createdAt: s.createdAt, expiresAt: s.expiresAt };
      });
  });

  // Revoking removes the link everywhere: it no longer opens, and recipients lose it from their list.
  app.delete<{ Params: { shareId: string } }>('/api/analysis-shares/:shareId', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const share = store.analysisShares.get(request.params.shareId);
    if (!share || share.ownerId !== user.userId) throw notFound('Share link not found.');
    store.analysisShares.delete(share.shareId);
    return reply.code(204).send();
  });

  // Viewers of all the analysis's links in force, each once with their latest opening.
  app.get<{ Params: { id: string } }>('/api/analyses/:id/share-viewers', async (request, reply) => {
    const { analysis } = await ownedAnalysis(request);
    const latest = new Map<string, string>();
    let anonymousViews = 0;
    for (const share of store.analysisShares.values()) {
      if (share.analysisId !== analysis.analysisId || !active(share)) continue;
      anonymousViews += share.anonymousViews;
      for (const v of share.viewers) if ((latest.get(v.userId) ?? '') < v.lastViewedAt) latest.set(v.userId, v.lastViewedAt);
    }
    const viewers = [...latest]
      .flatMap(([userId, lastViewedAt]) => {
        const u = store.users.get(userId);
        return u ? [{ userId, firstName: u.firstName, lastName: u.lastName, username: u.username, lastViewedAt }] : [];
      })
      .sort((a, b) => b.lastViewedAt.localeCompare(a.lastViewedAt));
    noStore(reply);
    return { viewers, anonymousViews };
  });

  app.get('/api/shared-analyses', async (request, reply) => {
    const sent = request.headers['x-analysis-share-token'];
    if (typeof sent !== 'string' || sent === '') {
      throw new ApiError(400, 'VALIDATION_ERROR', 'The X-Analysis-Share-Token header is required.', {
        validationErrors: { 'X-Analysis-Share-Token': ['The share token is required.'] },
      });
    }
    const user = await optionalUser(ctx, request);
    const token = sent.toLowerCase();
    const share = TOKEN_PATTERN.test(token) ? [...store.analysisShares.values()].find((s) => s.token === token) : undefined;
    if (!share || !active(share)) throw notFound(UNAVAILABLE);
    recordOpening(share, user);
    noStore(reply);
    return sharedAnalysis(request, share);
  });

  app.get('/api/shared-analyses/received', async (request, reply) => {
    const user = await requireUser(ctx, request);
    noStore(reply);
    return [...store.analysisShares.values()]
      .filter((s) => active(s) && s.receivedBy.includes(user.userId))
      .sort((a, b) => b.createdAt.localeCompare(a.createdAt))
      .map((s) => {
        const owner = store.users.get(s.ownerId);
        return { shareId: s.shareId, ...subject(s), ownerName: owner ? fullName(owner) : '', ownerUsername: owner?.username ?? '', expiresAt: s.expiresAt };
      });
  });

  app.get<{ Params: { shareId: string } }>('/api/shared-analyses/received/:shareId', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const share = receivedShare(user, request.params.shareId);
    recordOpening(share, user);
    noStore(reply);
    return sharedAnalysis(request, share);
  });

  app.delete<{ Params: { shareId: string } }>('/api/shared-analyses/received/:shareId', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const share = receivedShare(user, request.params.shareId);
    share.receivedBy = share.receivedBy.filter((id) => id !== user.userId);
    return reply.code(204).send();
  });
}
