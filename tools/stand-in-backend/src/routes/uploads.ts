// Upload sessions (resumable block uploads straight to the blob store) and the one-request
// multipart upload that clients use when sessions are not offered.
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { Transform } from 'node:stream';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, badRequest, notFound } from '../errors.js';
import { requireUser } from '../http.js';
import { horseView } from '../access.js';
import { blankAnalysis } from '../results.js';
import { newId, type Analysis, type Horse, type UploadSession, type User } from '../store.js';

const UPLOAD_URL_VALID_MS = 24 * 3600_000;
const MAX_FILE_BYTES = 4 * 1024 ** 3;

export const blockIdOf = (index: number): string =>
  Buffer.from(`pelmora-block-${String(index).padStart(6, '0')}`).toString('base64');

function blobUnavailable(err: unknown): ApiError {
  const cause = err instanceof Error ? err.message : String(err);
  return new ApiError(503, 'BLOB_STORE_UNAVAILABLE', `The blob store cannot be reached: ${cause}`, {
    retryAfterSeconds: 5,
    shouldRetry: true,
  });
}

async function withBlob<T>(run: () => Promise<T>): Promise<T> {
  try {
    return await run();
  } catch (err) {
    if (err instanceof ApiError) throw err;
    throw blobUnavailable(err);
  }
}

// A new analysis waiting for its uploaded video, which it keeps as its own video.
function newAnalysis(user: User, horse: Horse, fields: { gait: string; direction: string; fileName: string; fps: unknown }): Analysis {
  const analysis = blankAnalysis(user.userId, horse, new Date().toISOString(), {
    gait: fields.gait,
    direction: fields.direction,
    fileName: fields.fileName,
    fps: typeof fields.fps === 'number' && Number.isFinite(fields.fps) && fields.fps > 0 ? fields.fps : null,
  });
  analysis.stored.video = { source: { kind: 'blob', blobName: `${analysis.analysisId}.mp4`, contentType: 'video/mp4' }, videoType: 'original' };
  return analysis;
}

// The horse must be the user's or shared with them with the right to add analyses.
function analysableHorse(ctx: Context, user: User, horseId: string, v: Validator): Horse | undefined {
  const horse = ctx.store.horses.get(horseId);
  const view = horse ? horseView(ctx.store, horse, user) : null;
  // Never 404 here: clients read 404 on the create call as "sessions not offered".
  if (horseId && !view) v.add('horseId', 'Unknown horse.');
  else if (view && view.access.analyses !== 'edit') v.add('horseId', 'You cannot add analyses to this horse.');
  return horse;
}

export function uploadRoutes(app: FastifyInstance, ctx: Context): void {
  const completing = new Map<string, Promise<unknown>>();

  async function sessionAnswer(session: UploadSession) {
    const stored = session.completed
      ? null
      : new Map((await ctx.blob.uncommittedBlocks(session.blobName)).map((b) => [b.name, b.size]));
    return {
      uploadSessionId: session.uploadSessionId,
      analysisId: session.analysisId,
      uploadUrl: await ctx.blob.uploadUrl(session.blobName, UPLOAD_URL_VALID_MS, ctx.settings.blobPublicEndpoint),
      chunkSizeBytes: session.chunkSizeBytes,
      fileSize: session.fileSize,
      completed: session.completed,
      blocks: session.blocks.map((b) => ({ ...b, uploaded: stored === null || stored.get(b.blockId) === b.size })),
    };
  }

  app.post('/api/analyses/upload-sessions', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const body = asObject(request.body);
    const v = new Validator();
    const clientUploadId = v.requireString(body, 'clientUploadId', 'Client upload id');
    const fileName = v.requireString(body, 'fileName', 'File name');
    const horseId = v.requireString(body, 'horseId', 'Horse');
    const gait = v.requireString(body, 'gait', 'Gait');
    const direction = v.requireString(body, 'direction', 'Direction');
    const fileSize = body.fileSize;
    if (typeof fileSize !== 'number' || !Number.isSafeInteger(fileSize) || fileSize <= 0 || fileSize > MAX_FILE_BYTES) {
      v.add('fileSize', `File size must be a whole number of bytes from 1 to ${MAX_FILE_BYTES}.`);
    }
    if (clientUploadId.length > 200) v.add('clientUploadId', 'Client upload id is too long.');
    const horse = analysableHorse(ctx, user, horseId, v);
    v.done();

    // The same client upload id continues the same session, whatever else the request says.
    const existing = ctx.store.sessionByClientUploadId(user.userId, clientUploadId);
    if (existing) return withBlob(() => sessionAnswer(existing));

    const size = fileSize as number;
    const chunk = ctx.settings.chunkSizeBytes;
    const analysis = newAnalysis(user, horse!, { gait, direction, fileName, fps: body.fps });
    const session: UploadSession = {
      uploadSessionId: newId(),
      ownerId: user.userId,
      clientUploadId,
      analysisId: analysis.analysisId,
      blobName: `${analysis.analysisId}.mp4`,
      fileName,
      fileSize: size,
      chunkSizeBytes: chunk,
      blocks: Array.from({ length: Math.ceil(size / chunk) }, (_, index) => ({
        index,
        blockId: blockIdOf(index),
        size: Math.min(chunk, size - index * chunk),
      })),
      completed: false,
      createdAt: new Date().toISOString(),
    };
    const answer = await withBlob(() => sessionAnswer(session));
    ctx.store.analyses.set(analysis.analysisId, analysis);
    ctx.store.uploadSessions.set(session.uploadSessionId, session);
    return reply.code(201).send(answer);
  });

  app.post<{ Params: { id: string } }>('/api/analyses/upload-sessions/:id/complete', async (request) => {
    const user = await requireUser(ctx, request);
    const session = ctx.store.uploadSessions.get(request.params.id);
    if (!session || session.ownerId !== user.userId) throw notFound('Upload session not found.');
    // Concurrent completions of one session share one commit.
    let running = completing.get(session.uploadSessionId);
    if (!running) {
      running = completeSession(session).finally(() => completing.delete(session.uploadSessionId));
      completing.set(session.uploadSessionId, running);
    }
    return running;
  });

  async function completeSession(session: UploadSession) {
    const analysis = ctx.store.analyses.get(session.analysisId);
    if (!analysis) throw notFound('Analysis not found.');
    if (!session.completed) {
      const stored = await withBlob(() => ctx.blob.uncommittedBlocks(session.blobName));
      const sizes = new Map(stored.map((b) => [b.name, b.size]));
      const missing = session.blocks.filter((b) => sizes.get(b.blockId) !== b.size).map((b) => b.index);
      if (missing.length > 0) {
        throw new ApiError(
          409,
          'UPLOAD_INCOMPLETE',
          `The upload is incomplete: ${missing.length} of ${session.blocks.length} blocks are missing.`,
          { extra: { missingBlocks: missing } },
        );
      }
      await withBlob(() => ctx.blob.commit(session.blobName, session.blocks.map((b) => b.blockId)));
      session.completed = true;
      ctx.timeline.start(analysis);
    }
    return {
      analysisId: analysis.analysisId,
      uploadSessionId: session.uploadSessionId,
      status: analysis.status,
      message: 'Upload complete. The analysis is queued.',
    };
  }

  app.post('/api/analyses/upload-video', async (request: FastifyRequest, reply) => {
    const user = await requireUser(ctx, request);
    if (!request.isMultipart()) throw badRequest('The request must be multipart/form-data.');
    const analysisId = newId();
    const blobName = `${analysisId}.mp4`;
    let videoBytes = -1;
    let videoName = '';
    let dataText: string | null = null;
    const parts: Record<string, unknown>[] = [];
    for await (const part of request.parts()) {
      if (part.type === 'file') {
        if (part.fieldname !== 'video' || videoBytes >= 0) {
          part.file.resume();
          parts.push({ name: part.fieldname, fileName: part.filename, ignored: true });
          continue;
        }
        let counted = 0;
        const counter = new Transform({
          transform(chunk: Buffer, _enc, done) {
            counted += chunk.length;
            done(null, chunk);
          },
        });
        await withBlob(() => ctx.blob.uploadStream(blobName, part.file.pipe(counter)));
        if (part.file.truncated) throw new ApiError(413, 'PAYLOAD_TOO_LARGE', 'The video is too large.');
        videoBytes = counted;
        videoName = part.filename;
        parts.push({ name: 'video', fileName: part.filename, contentType: part.mimetype, size: counted });
      } else {
        const value = typeof part.value === 'string' ? part.value : String(part.value);
        if (part.fieldname === 'data') dataText = value;
        parts.push({ name: part.fieldname, value });
      }
    }
    (request as { receivedBody?: unknown }).receivedBody = { parts };

    const v = new Validator();
    if (videoBytes <= 0) v.add('video', videoBytes === 0 ? 'The video is empty.' : 'A video part is required.');
    let data: Record<string, unknown> = {};
    if (dataText === null) v.add('data', 'A data part is required.');
    else {
      try {
        data = asObject(JSON.parse(dataText));
      } catch {
        v.add('data', 'The data part must be a JSON object.');
      }
    }
    const horseId = typeof data.horseId === 'string' ? data.horseId : '';
    if (dataText !== null && !horseId) v.add('horseId', 'Horse is required.');
    const horse = analysableHorse(ctx, user, horseId, v);
    v.done();

    const analysis = newAnalysis(user, horse!, {
      gait: typeof data.gait === 'string' ? data.gait : 'walk',
      direction: typeof data.direction === 'string' ? data.direction : 'unknown',
      fileName: videoName,
      fps: data.fps,
    });
    analysis.analysisId = analysisId;
    analysis.stored.video = { source: { kind: 'blob', blobName, contentType: 'video/mp4' }, videoType: 'original' };
    ctx.store.analyses.set(analysisId, analysis);
    ctx.timeline.start(analysis);
    return reply.code(201).send({
      analysisId,
      status: analysis.status,
      message: 'Upload complete. The analysis is queued.',
    });
  });
}
