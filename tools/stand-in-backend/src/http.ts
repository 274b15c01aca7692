// Helpers shared by the route modules.
import { createHash } from 'node:crypto';
import type { FastifyReply, FastifyRequest } from 'fastify';
import type { Context } from './context.js';
import { ApiError, notFound, unauthorized } from './errors.js';
import { originOf } from './files.js';
import type { User } from './store.js';

export async function requireUser(ctx: Context, request: FastifyRequest): Promise<User> {
  const header = request.headers.authorization;
  if (typeof header !== 'string' || !header.startsWith('Bearer ')) throw unauthorized();
  const userId = await ctx.tokens.verifyAccess(header.slice('Bearer '.length).trim());
  const user = userId ? ctx.store.users.get(userId) : undefined;
  if (!user) throw unauthorized('The access token is invalid or has expired.');
  return user;
}

// The account named in the path, which must be the caller's own.
export async function ownAccount(ctx: Context, request: FastifyRequest<{ Params: { id: string } }>): Promise<User> {
  const user = await requireUser(ctx, request);
  if (!ctx.store.users.has(request.params.id)) throw notFound('User not found.');
  if (request.params.id !== user.userId) throw new ApiError(403, 'FORBIDDEN', 'You can only change your own account.');
  return user;
}

// The signed-in user when the call carries a bearer token (a bad one is refused), else null.
export async function optionalUser(ctx: Context, request: FastifyRequest): Promise<User | null> {
  return request.headers.authorization === undefined ? null : requireUser(ctx, request);
}

// The maker's web site, where share links and e-mail links point.
export function siteBase(ctx: Context, request: FastifyRequest): string {
  return ctx.options.siteBaseUrl ?? originOf(request);
}

// Answers 304 without a body when the caller's entity tag is current, else the payload with its tag.
export function sendWithEtag(request: FastifyRequest, reply: FastifyReply, payload: unknown): FastifyReply {
  const body = JSON.stringify(payload);
  const etag = `"${createHash('sha256').update(body).digest('base64url').slice(0, 27)}"`;
  reply.header('etag', etag);
  const sent = request.headers['if-none-match'];
  const candidates = (typeof sent === 'string' ? sent : '').split(',').map((t) => t.trim().replace(/^W\//, ''));
  if (candidates.includes(etag) || candidates.includes('*')) {
    return reply.code(304).send();
  }
  return reply.type('application/json; charset=utf-8').send(body);
}

export function queryText(request: FastifyRequest, name: string): string | undefined {
  const value = (request.query as Record<string, unknown> | undefined)?.[name];
  return typeof value === 'string' ? value : undefined;
}
