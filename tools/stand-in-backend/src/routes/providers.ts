// Google's and Apple's sign-in endpoints as the stand-in plays them on its own origin (outside the
// API), and the backend's Apple callback that sends the browser on to the application's loopback
// server. Neither provider shows a consent screen: the identity of the provider's settings signs
// in at once, or refuses when a test switched the provider to deny.
//
// Google: GET /providers/google/o/oauth2/v2/auth (code flow with a loopback return address, state
// and S256 PKCE), POST /providers/google/token (the form exchange of a single-use code).
// Apple: GET /providers/apple/auth/authorize answers a page that form-posts `id_token`, `state` and
// (the first time) `user` to the backend's callback, POST /api/apple-auth-callback.
import { randomBytes } from 'node:crypto';
import type { FastifyInstance, FastifyReply, FastifyRequest } from 'fastify';
import type { Context } from '../context.js';
import { ApiError } from '../errors.js';
import { originOf } from '../files.js';
import { s256, sameText } from '../providers.js';

export const GOOGLE_AUTHORIZE = '/providers/google/o/oauth2/v2/auth';
export const GOOGLE_TOKEN = '/providers/google/token';
export const APPLE_AUTHORIZE = '/providers/apple/auth/authorize';
export const APPLE_CALLBACK = '/api/apple-auth-callback';

const LOOPBACK_HOSTS = new Set(['127.0.0.1', 'localhost', '[::1]']);
const CHALLENGE = /^[A-Za-z0-9_-]{43}$/;
const VERIFIER = /^[A-Za-z0-9._~-]{43,128}$/;
const MAX_PARAM = 512;

const escapeHtml = (text: string): string =>
  text.replace(/[&<>"']/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]!);

function page(reply: FastifyReply, status: number, title: string, body: string): FastifyReply {
  return reply
    .code(status)
    .type('text/html; charset=utf-8')
    .header('cache-control', 'no-store')
    .send(`<!doctype html><html lang="en"><head><meta charset="utf-8"><title>${escapeHtml(title)}</title></head><body>${body}</body></html>`);
}

// The error page a provider shows when it cannot trust the return address with the error.
const refusal = (reply: FastifyReply, error: string, description: string) =>
  page(reply, 400, `Error 400: ${error}`, `<h1>Error 400: ${escapeHtml(error)}</h1><p>${escapeHtml(description)}</p>`);

function params(request: FastifyRequest): Record<string, string> {
  const out: Record<string, string> = {};
  const source = (request.method === 'GET' ? request.query : request.body) as Record<string, unknown> | undefined;
  for (const [key, value] of Object.entries(source ?? {})) if (typeof value === 'string') out[key] = value;
  return out;
}

// A loopback address of the application's sign-in server: plain http, a literal loopback host and
// an explicit port, as Google allows for desktop clients.
function isLoopbackRedirect(text: string): boolean {
  try {
    const url = new URL(text);
    return url.protocol === 'http:' && LOOPBACK_HOSTS.has(url.hostname) && url.port !== '' && !url.username && !url.password && !url.hash;
  } catch {
    return false;
  }
}

function withQuery(base: string, query: Record<string, string>): string {
  const url = new URL(base);
  for (const [key, value] of Object.entries(query)) url.searchParams.set(key, value);
  return url.toString();
}

export function providerRoutes(app: FastifyInstance, ctx: Context): void {
  const providers = ctx.providers;

  app.get(GOOGLE_AUTHORIZE, async (request, reply) => {
    const p = params(request);
    if (p.client_id !== providers.clients.google.clientId) return refusal(reply, 'invalid_client', 'The OAuth client was not found.');
    if (!p.redirect_uri || !isLoopbackRedirect(p.redirect_uri)) {
      return refusal(reply, 'redirect_uri_mismatch', 'The redirect URI must be a loopback address of this desktop client.');
    }
    const state = p.state ?? '';
    // From here on the return address is trusted with the error.
    const fail = (error: string, description: string) =>
      reply.redirect(withQuery(p.redirect_uri!, { error, error_description: description, ...(state ? { state } : {}) }), 302);
    if (p.response_type !== 'code') return fail('unsupported_response_type', 'Only response_type=code is supported.');
    if (state === '' || state.length > MAX_PARAM) return fail('invalid_request', 'A state of at most 512 characters is required.');
    if (p.code_challenge_method !== 'S256' || !CHALLENGE.test(p.code_challenge ?? '')) {
      return fail('invalid_request', 'PKCE is required: code_challenge_method=S256 and a code_challenge of 43 characters.');
    }
    const scope = (p.scope ?? '').split(' ').filter(Boolean);
    if (!scope.includes('openid')) return fail('invalid_scope', 'The scope must include openid.');
    const settings = providers.settings.google;
    if (settings.deny) return fail('access_denied', 'The user denied access.');
    const code = providers.issueCode({
      clientId: p.client_id,
      redirectUri: p.redirect_uri,
      codeChallenge: p.code_challenge!,
      scope: scope.join(' '),
      nonce: p.nonce ? p.nonce.slice(0, MAX_PARAM) : null,
      identity: { ...settings.identity },
    });
    return reply.redirect(withQuery(p.redirect_uri, { state, code, scope: scope.join(' ') }), 302);
  });

  app.post(GOOGLE_TOKEN, async (request, reply) => {
    const oauthError = (status: number, error: string, description: string) =>
      reply.code(status).header('cache-control', 'no-store').send({ error, error_description: description });
    if (!(request.headers['content-type'] ?? '').startsWith('application/x-www-form-urlencoded')) {
      return oauthError(400, 'invalid_request', 'The body must be application/x-www-form-urlencoded.');
    }
    const p = params(request);
    if (p.grant_type !== 'authorization_code') return oauthError(400, 'unsupported_grant_type', 'Only grant_type=authorization_code is supported.');
    const client = providers.clients.google;
    if (p.client_id !== client.clientId || !sameText(p.client_secret ?? '', client.clientSecret)) {
      return oauthError(401, 'invalid_client', 'The OAuth client was not found or its secret is wrong.');
    }
    if (!p.code) return oauthError(400, 'invalid_request', 'Missing required parameter: code');
    const pending = providers.redeemCode(p.code);
    if (!pending || pending.clientId !== p.client_id) return oauthError(400, 'invalid_grant', 'The code is unknown, expired or already used.');
    if (p.redirect_uri !== pending.redirectUri) return oauthError(400, 'invalid_grant', 'The redirect_uri differs from the one of the authorization request.');
    if (!VERIFIER.test(p.code_verifier ?? '') || !sameText(s256(p.code_verifier!), pending.codeChallenge)) {
      return oauthError(400, 'invalid_grant', 'The code_verifier does not match the code_challenge.');
    }
    const idToken = await providers.signIdToken('google', pending.identity, pending.nonce);
    return reply.header('cache-control', 'no-store').send({
      access_token: randomBytes(24).toString('base64url'),
      expires_in: 3599,
      token_type: 'Bearer',
      scope: pending.scope,
      id_token: idToken,
    });
  });

  app.get(APPLE_AUTHORIZE, async (request, reply) => {
    const p = params(request);
    if (p.client_id !== providers.clients.apple.servicesId) return refusal(reply, 'invalid_client', 'The services id is not registered.');
    // The only return address registered for the services id is the backend's own callback.
    const callback = `${originOf(request)}${APPLE_CALLBACK}`;
    if (p.redirect_uri !== callback) return refusal(reply, 'invalid_request', `The redirect_uri must be ${callback}.`);
    const types = (p.response_type ?? '').split(' ');
    if (!types.includes('code') || !types.includes('id_token')) return refusal(reply, 'unsupported_response_type', 'response_type must be "code id_token".');
    if (p.response_mode !== 'form_post') return refusal(reply, 'invalid_request', 'response_mode must be form_post.');
    const state = p.state ?? '';
    const nonce = p.nonce ?? '';
    if (state === '' || state.length > MAX_PARAM) return refusal(reply, 'invalid_request', 'A state of at most 512 characters is required.');
    if (nonce === '' || nonce.length > MAX_PARAM) return refusal(reply, 'invalid_request', 'A nonce of at most 512 characters is required.');
    const settings = providers.settings.apple;
    const fields: Record<string, string> = { state };
    if (settings.deny) fields.error = 'access_denied';
    else {
      const identity = settings.identity;
      fields.id_token = await providers.signIdToken('apple', identity, nonce);
      if (providers.firstAppleAuthorization(identity.sub)) {
        fields.user = JSON.stringify({ name: { firstName: identity.firstName, lastName: identity.lastName }, email: identity.email });
      }
    }
    const inputs = Object.entries(fields)
      .map(([name, value]) => `<input type="hidden" name="${escapeHtml(name)}" value="${escapeHtml(value)}">`)
      .join('');
    return page(
      reply,
      200,
      'Sign in with Apple',
      `<form method="post" action="${escapeHtml(callback)}">${inputs}<noscript><button type="submit">Continue</button></noscript></form>` +
        '<script>document.forms[0].submit()</script>',
    );
  });

  // The state names the port of the application's loopback server; the browser goes there with the
  // identity token and the name, or with the error. Values are percent-encoded with "%20" for a
  // blank, since the loopback server does not read "+" as a blank.
  app.post(APPLE_CALLBACK, async (request, reply) => {
    const p = params(request);
    const port = /^port:(\d{1,5})$/.exec(p.state ?? '')?.[1];
    if (!port || Number(port) < 1 || Number(port) > 65535) {
      throw new ApiError(400, 'INVALID_STATE', 'The state must be "port:" followed by the port of the application.');
    }
    const pairs: [string, string][] = p.error ? [['error', p.error]] : p.id_token ? [['id_token', p.id_token], ...(p.user ? [['user', p.user] as [string, string]] : [])] : [];
    if (pairs.length === 0) throw new ApiError(400, 'MISSING_ID_TOKEN', 'The callback carries neither an identity token nor an error.');
    const query = pairs.map(([k, v]) => `${k}=${encodeURIComponent(v)}`).join('&');
    return reply.redirect(`http://127.0.0.1:${Number(port)}/?${query}`, 303);
  });
}
