// Reading an access token: a JSON Web Token whose middle part is base64url-encoded JSON.

const nameIdentifierSuffix = '/identity/claims/nameidentifier';

function decodeBase64Url(part: string): string {
  const base64 = part.replace(/-/g, '+').replace(/_/g, '/');
  const padded = base64 + '='.repeat((4 - (base64.length % 4)) % 4);
  const binary = atob(padded);
  return new TextDecoder().decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
}

/** The token's claims, or null when it is not a readable three-part token. */
export function readTokenPayload(token: unknown): Record<string, unknown> | null {
  if (typeof token !== 'string') return null;
  const parts = token.split('.');
  if (parts.length !== 3) return null;
  try {
    const payload = JSON.parse(decodeBase64Url(parts[1] ?? '')) as unknown;
    return typeof payload === 'object' && payload !== null ? (payload as Record<string, unknown>) : null;
  } catch (error) {
    console.error('Error parsing token:', error);
    return null;
  }
}

/** True when the token is unreadable or expires within `marginSeconds`; no `exp` never expires. */
export function isTokenExpired(token: unknown, marginSeconds = 0): boolean {
  const payload = readTokenPayload(token);
  if (!payload) return true;
  if (typeof payload.exp !== 'number') return false;
  return payload.exp < Math.floor(Date.now() / 1000) + marginSeconds;
}

/** The user id the token names (the name-identifier claim, `nameid` or `sub`), or null. */
export function userIdFromToken(token: unknown): string | null {
  const payload = readTokenPayload(token);
  if (!payload) return null;
  const claim = Object.keys(payload).find((name) => name.toLowerCase().endsWith(nameIdentifierSuffix));
  for (const value of [claim === undefined ? undefined : payload[claim], payload.nameid, payload.sub]) {
    if (typeof value === 'string' || typeof value === 'number') return String(value);
  }
  return null;
}
