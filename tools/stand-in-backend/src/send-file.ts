// Sends the bytes of a stored file, whole or one requested range (status 206), so that video
// players can seek in what the stand-in serves.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { Readable } from 'node:stream';
import type { FastifyReply, FastifyRequest } from 'fastify';
import parseRange from 'range-parser';
import type { BlobStore } from './blob.js';
import { ApiError, notFound } from './errors.js';
import type { FileSource } from './store.js';

async function sizeOf(source: FileSource, blob: BlobStore): Promise<number> {
  switch (source.kind) {
    case 'memory':
      return source.bytes.length;
    case 'disk':
      try {
        return (await stat(source.path)).size;
      } catch {
        throw notFound('The file is not available.');
      }
    case 'blob':
      try {
        return await blob.committedSize(source.blobName);
      } catch (err) {
        if ((err as { statusCode?: number }).statusCode === 404) throw notFound('The file is not available.');
        throw new ApiError(503, 'BLOB_STORE_UNAVAILABLE', 'The blob store cannot be reached.', { retryAfterSeconds: 5, shouldRetry: true });
      }
  }
}

async function body(source: FileSource, blob: BlobStore, start: number, end: number): Promise<Readable | Buffer> {
  switch (source.kind) {
    case 'memory':
      return source.bytes.subarray(start, end + 1);
    case 'disk':
      return createReadStream(source.path, { start, end });
    case 'blob':
      return Readable.from(await blob.download(source.blobName, start, end - start + 1));
  }
}

export async function sendFile(request: FastifyRequest, reply: FastifyReply, source: FileSource, blob: BlobStore, cacheSeconds = 300): Promise<FastifyReply> {
  const size = await sizeOf(source, blob);
  reply.header('accept-ranges', 'bytes').header('cache-control', `private, max-age=${cacheSeconds}`).type(source.contentType);
  const header = request.headers.range;
  // A header that cannot be read, or asks for several ranges, gets the whole file.
  const ranges = typeof header === 'string' && size > 0 ? parseRange(size, header, { combine: true }) : -2;
  if (ranges === -1) {
    return reply.code(416).header('content-range', `bytes */${size}`).send();
  }
  if (Array.isArray(ranges) && ranges.type === 'bytes' && ranges.length === 1) {
    const { start, end } = ranges[0]!;
    reply.code(206).header('content-range', `bytes ${start}-${end}/${size}`).header('content-length', String(end - start + 1));
    return reply.send(await body(source, blob, start, end));
  }
  // HEAD requests send the same body; the server drops it and keeps the length.
  reply.header('content-length', String(size));
  return reply.send(size === 0 ? Buffer.alloc(0) : await body(source, blob, 0, size - 1));
}
