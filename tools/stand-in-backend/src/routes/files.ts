// Stored files at their signed addresses: no token, the signature and its expiry decide.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { ApiError, notFound } from '../errors.js';
import { FILES_PREFIX, resolveFile } from '../files.js';
import { queryText } from '../http.js';
import { sendFile } from '../send-file.js';

export function fileRoutes(app: FastifyInstance, ctx: Context): void {
  app.get(`${FILES_PREFIX}*`, async (request, reply) => {
    const path = (request.params as { '*': string })['*'];
    const check = ctx.files.check(path, queryText(request, 'exp'), queryText(request, 'sig'));
    if (check !== 'ok') {
      throw new ApiError(403, 'FORBIDDEN', check === 'expired' ? 'The download address has expired.' : 'The download address is not valid.');
    }
    const source = resolveFile(ctx.store, ctx.fixtures, path);
    if (!source) throw notFound('The file is not available.');
    return sendFile(request, reply, source, ctx.blob);
  });
}
