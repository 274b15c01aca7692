// Download addresses of stored files: `/api/files/<path>?exp=<seconds>&sig=<signature>` on the
// stand-in's own origin. The signature covers the path and the expiry, so an address works without
// a token until it expires and cannot be turned into the address of another file.
import { createHmac, randomBytes, timingSafeEqual } from 'node:crypto';
import type { FastifyRequest } from 'fastify';
import type { FileSource, HorseDocument, Store } from './store.js';
import type { DemoFixtures } from './fixtures.js';

export const FILES_PREFIX = '/api/files/';

export class FileSigner {
  private readonly key = randomBytes(32);

  constructor(private readonly now: () => number = Date.now) {}

  private signature(path: string, exp: number): string {
    return createHmac('sha256', this.key).update(`${path}\n${exp}`).digest('base64url');
  }

  // An absolute address when an origin is given, else one that begins with "/".
  address(path: string, validSeconds: number, origin = ''): string {
    const exp = Math.floor(this.now() / 1000) + validSeconds;
    return `${origin}${FILES_PREFIX}${path}?exp=${exp}&sig=${this.signature(path, exp)}`;
  }

  check(path: string, exp: string | undefined, sig: string | undefined): 'ok' | 'expired' | 'invalid' {
    if (!exp || !sig || !/^\d{1,12}$/.test(exp)) return 'invalid';
    const expected = Buffer.from(this.signature(path, Number(exp)));
    const given = Buffer.from(sig);
    if (expected.length !== given.length || !timingSafeEqual(expected, given)) return 'invalid';
    return Number(exp) * 1000 > this.now() ? 'ok' : 'expired';
  }
}

// The origin the caller reached the stand-in on, for absolute addresses.
export function originOf(request: FastifyRequest): string {
  return `${request.protocol}://${request.headers.host ?? request.hostname}`;
}

// The file behind a path, as the records hold it now: a file of a deleted record is gone.
export function resolveFile(store: Store, fixtures: DemoFixtures, path: string): FileSource | null {
  const m = /^(analyses|horses|users|horses-of-the-week|documents)\/([A-Za-z0-9-]+)\/([a-z-]+\.[a-z0-9]+)$/.exec(path);
  if (!m) return null;
  const [, family, id, name] = m as unknown as [string, string, string, string];
  if (family === 'documents') {
    const document = store.documents.get(id);
    return document && name === documentFileName(document) ? document.file : null;
  }
  if (family !== 'analyses') {
    if (name !== 'picture.jpg') return null;
    if (family === 'horses') return store.horses.get(id)?.picture ?? null;
    if (family === 'users') return store.users.get(id)?.picture ?? null;
    return store.horsesOfTheWeek.get(id)?.snapshot.picture ?? null;
  }
  const stored = store.analyses.get(id)?.stored;
  if (!stored) return null;
  switch (name) {
    case 'video.mp4':
      return stored.video?.source ?? null;
    case 'clean.mp4':
      return stored.cleanVideo;
    case 'result.json':
      return stored.result ? { kind: 'memory', bytes: stored.result, contentType: 'application/json' } : null;
    case 'pose.json':
      return stored.pose ? fixtures.pose : null;
    default:
      return null;
  }
}

const DOCUMENT_EXTENSIONS: Record<string, string> = { 'application/pdf': 'pdf', 'image/png': 'png', 'image/webp': 'webp' };

// The name under which a document's bytes are served: "file." and the extension of its type.
export const documentFileName = (document: HorseDocument): string =>
  `file.${DOCUMENT_EXTENSIONS[document.contentType] ?? 'jpg'}`;
