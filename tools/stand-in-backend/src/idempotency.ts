// Idempotency keys: a change sent again under the key of an earlier one, because its answer was
// lost when the client stopped, is answered with the first answer instead of being applied twice.
//
// The contract, as the application relies on it:
// - The header `Idempotency-Key` on POST, PUT, PATCH and DELETE of a signed-in caller; 1 to 255
//   visible ASCII characters, else 400 BAD_REQUEST. Other methods and unsigned calls ignore it.
// - Keys are scoped per user: the same key from another account is another key.
// - Stored is the first answer whose status is below 500, except 401, 408, 425 and 429 (those are
//   retried and must run again): its status, content type and body, with the request's method,
//   path and a digest of its body.
// - A repeat of the same request gets that answer with `Idempotent-Replayed: true`; the key with
//   another request gets 422 IDEMPOTENCY_KEY_REUSED; a repeat while the first still runs waits for
//   its answer. A first attempt that ends without a stored answer leaves the key free.
// - An answer is kept 24 hours; a control reset forgets every key.
import { createHash } from 'node:crypto';
import type { FastifyInstance, FastifyReply, FastifyRequest } from 'fastify';
import type { Context } from './context.js';
import { ApiError } from './errors.js';

export const IDEMPOTENCY_TTL_MS = 24 * 3_600_000;
const MUTATING = new Set(['POST', 'PUT', 'PATCH', 'DELETE']);
const KEY = /^[\x21-\x7e]{1,255}$/;
const RETRIED = new Set([401, 408, 425, 429]);

export const IDEMPOTENCY_TEXTS = {
  invalidKey: 'The Idempotency-Key header must hold 1 to 255 visible ASCII characters.',
  reused: 'This Idempotency-Key was used for a different request.',
};

export interface StoredAnswer {
  status: number;
  contentType: string | null;
  body: string | Buffer;
}

interface Entry {
  fingerprint: string;
  // The request that runs under the key until its answer is stored or it gives the key up.
  owner: string;
  answer: StoredAnswer | null;
  expiresAt: number;
  settled: Promise<void>;
  settle: () => void;
}

export type Claim =
  | { kind: 'run' }
  | { kind: 'replay'; answer: StoredAnswer }
  | { kind: 'reused' }
  | { kind: 'wait'; settled: Promise<void> };

export class IdempotencyKeys {
  private entries = new Map<string, Entry>();

  constructor(
    private readonly ttlMs = IDEMPOTENCY_TTL_MS,
    private readonly now: () => number = Date.now,
  ) {}

  // What a request under `scope` does: run (and own the key), replay, refuse, or wait and ask again.
  claim(scope: string, fingerprint: string, owner: string): Claim {
    this.forgetExpired();
    const entry = this.entries.get(scope);
    if (!entry) {
      let settle = () => {};
      const settled = new Promise<void>((resolve) => (settle = resolve));
      this.entries.set(scope, { fingerprint, owner, answer: null, expiresAt: Infinity, settled, settle });
      return { kind: 'run' };
    }
    if (entry.fingerprint !== fingerprint) return { kind: 'reused' };
    if (entry.answer) return { kind: 'replay', answer: entry.answer };
    return { kind: 'wait', settled: entry.settled };
  }

  // Ends the owner's run: keeps the answer when there is one to keep, else frees the key.
  finish(scope: string, owner: string, answer: StoredAnswer | null): void {
    const entry = this.entries.get(scope);
    if (!entry || entry.owner !== owner || entry.answer) return;
    if (answer) {
      entry.answer = answer;
      entry.expiresAt = this.now() + this.ttlMs;
    } else {
      this.entries.delete(scope);
    }
    entry.settle();
  }

  clear(): void {
    for (const entry of this.entries.values()) entry.settle();
    this.entries.clear();
  }

  private forgetExpired(): void {
    const now = this.now();
    for (const [scope, entry] of this.entries) if (entry.expiresAt <= now) this.entries.delete(scope);
  }
}

type Keyed = FastifyRequest & { idempotencyScope?: string };

const storable = (status: number): boolean => status < 500 && !RETRIED.has(status);

function fingerprintOf(request: FastifyRequest): string {
  const body = createHash('sha256').update(JSON.stringify(request.body ?? null)).digest('base64url');
  return `${request.method} ${request.url} ${body}`;
}

async function callerOf(ctx: Context, request: FastifyRequest): Promise<string | null> {
  const header = request.headers.authorization;
  if (typeof header !== 'string' || !header.startsWith('Bearer ')) return null;
  return ctx.tokens.verifyAccess(header.slice('Bearer '.length).trim());
}

function replay(reply: FastifyReply, answer: StoredAnswer): FastifyReply {
  reply.code(answer.status).header('idempotent-replayed', 'true');
  if (answer.contentType) reply.header('content-type', answer.contentType);
  return reply.send(answer.body);
}

// Registered after the control surface's hook, so that a scripted failure or lost connection
// happens in front of the service, as a network's would.
export function idempotencyHooks(app: FastifyInstance, ctx: Context): void {
  app.addHook('preHandler', async (request, reply) => {
    const key = request.headers['idempotency-key'];
    if (key === undefined || !MUTATING.has(request.method)) return;
    if (typeof key !== 'string' || !KEY.test(key)) throw new ApiError(400, 'BAD_REQUEST', IDEMPOTENCY_TEXTS.invalidKey);
    const userId = await callerOf(ctx, request);
    if (!userId) return;
    const scope = `${userId}\n${key}`;
    const fingerprint = fingerprintOf(request);
    for (;;) {
      const claim = ctx.idempotency.claim(scope, fingerprint, request.id);
      switch (claim.kind) {
        case 'run':
          (request as Keyed).idempotencyScope = scope;
          // A run whose answer is never sent (its connection closed first) gives the key up.
          reply.raw.once('close', () => ctx.idempotency.finish(scope, request.id, null));
          return;
        case 'replay':
          return replay(reply, claim.answer);
        case 'reused':
          throw new ApiError(422, 'IDEMPOTENCY_KEY_REUSED', IDEMPOTENCY_TEXTS.reused);
        case 'wait':
          await claim.settled;
      }
    }
  });

  app.addHook('onSend', async (request, reply, payload) => {
    const scope = (request as Keyed).idempotencyScope;
    if (scope === undefined) return payload;
    const keepable = typeof payload === 'string' || Buffer.isBuffer(payload) || payload === null || payload === undefined;
    const type = reply.getHeader('content-type');
    const answer: StoredAnswer | null =
      keepable && storable(reply.statusCode)
        ? { status: reply.statusCode, contentType: typeof type === 'string' ? type : null, body: (payload as string | Buffer | null) ?? '' }
        : null;
    ctx.idempotency.finish(scope, request.id, answer);
    return payload;
  });
}
