// The joint calibration document, for everyone: no token, revalidated with its entity tag.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { sendWithEtag } from '../http.js';

export function calibrationRoutes(app: FastifyInstance, ctx: Context): void {
  const document = JSON.parse(ctx.fixtures.calibration.toString('utf8')) as unknown;
  app.get('/api/calibration/joints', async (request, reply) => {
    reply.header('cache-control', 'no-cache');
    return sendWithEtag(request, reply, document);
  });
}
