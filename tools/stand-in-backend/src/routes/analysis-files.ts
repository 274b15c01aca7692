// Download addresses of a finished analysis's files: the videos, the result document, the pose
// document, and the angle pictures, which are served to signed-in callers only.
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { visibleAnalysis } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, notFound } from '../errors.js';
import { originOf } from '../files.js';
import { FEET, type Foot } from '../fixtures.js';
import { queryText, requireUser } from '../http.js';
import { sendFile } from '../send-file.js';
import type { Analysis } from '../store.js';

const ADDRESS_SECONDS = 3600;

export function analysisFileRoutes(app: FastifyInstance, ctx: Context): void {
  const finished = async (request: FastifyRequest<{ Params: { id: string } }>): Promise<Analysis> => {
    const user = await requireUser(ctx, request);
    const { analysis } = visibleAnalysis(ctx.store, user, request.params.id);
    if (analysis.status !== 'completed' && analysis.status !== 'warning') throw notFound('The analysis has no result.');
    return analysis;
  };
  const address = (request: FastifyRequest, analysis: Analysis, name: string) =>
    ctx.files.address(`analyses/${analysis.analysisId}/${name}`, ADDRESS_SECONDS, originOf(request));

  // `variant=clean` asks for the video without drawn points; an analysis without one answers its
  // other video, and `videoType` tells which it is.
  app.get<{ Params: { id: string } }>('/api/analyses/:id/video', async (request) => {
    const analysis = await finished(request);
    const { video, cleanVideo } = analysis.stored;
    if (queryText(request, 'variant') === 'clean' && cleanVideo) return { downloadUrl: address(request, analysis, 'clean.mp4'), videoType: 'clean' };
    if (!video) throw notFound('No video is kept for this analysis.');
    return { downloadUrl: address(request, analysis, 'video.mp4'), videoType: video.videoType };
  });

  app.get<{ Params: { id: string } }>('/api/analyses/:id/download/result', async (request) => {
    const analysis = await finished(request);
    if (!analysis.stored.result) throw notFound('The analysis has no result document.');
    return { downloadUrl: address(request, analysis, 'result.json') };
  });

  app.get<{ Params: { id: string } }>('/api/analyses/:id/pose', async (request) => {
    const analysis = await finished(request);
    if (!analysis.stored.pose) throw notFound('The analysis has no pose points.');
    return { downloadUrl: address(request, analysis, 'pose.json') };
  });

  const angleImage = async (request: FastifyRequest<{ Params: { id: string } }>, footText: string | undefined, indexText: string | undefined) => {
    if (!FEET.includes(footText as Foot)) {
      throw new ApiError(400, 'VALIDATION_ERROR', `foot must be one of ${FEET.join(', ')}.`, { validationErrors: { foot: ['Unknown foot.'] } });
    }
    if (!/^\d{1,4}$/.test(indexText ?? '')) {
      throw new ApiError(400, 'VALIDATION_ERROR', 'index must be a whole number from 0.', { validationErrors: { index: ['index must be a whole number from 0.'] } });
    }
    const analysis = await finished(request);
    const foot = footText as Foot;
    const index = Number(indexText);
    if (index >= (analysis.stored.angleImages?.[foot] ?? 0)) throw notFound('No picture of this step.');
    return { analysis, foot, index };
  };

  // A caller asking for JSON gets the picture's own address (one that needs the token), or, for
  // pictures drawn on request, no address: it then fetches this endpoint, which sends the picture.
  app.get<{ Params: { id: string } }>('/api/analyses/:id/angle-image', async (request, reply) => {
    const { analysis, foot, index } = await angleImage(request, queryText(request, 'foot'), queryText(request, 'index'));
    if ((request.headers.accept ?? '').includes('application/json')) {
      return analysis.stored.angleImageAddresses ? { imageUrl: `/api/analyses/${analysis.analysisId}/angle-images/${foot}/${index}.png` } : {};
    }
    return sendFile(request, reply, ctx.fixtures.angleImage(foot, index), ctx.blob);
  });

  app.get<{ Params: { id: string; foot: string; file: string } }>('/api/analyses/:id/angle-images/:foot/:file', async (request, reply) => {
    const { foot, index } = await angleImage(request, request.params.foot, /^(\d+)\.png$/.exec(request.params.file)?.[1]);
    return sendFile(request, reply, ctx.fixtures.angleImage(foot, index), ctx.blob);
  });
}
