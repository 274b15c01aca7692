// Access tokens are short-lived HS256 JSON Web Tokens signed with a key made at each start;
// refresh tokens are opaque random texts that are good for exactly one exchange.
import { randomBytes } from 'node:crypto';
import { SignJWT, jwtVerify } from 'jose';
import type { User } from './store.js';

export const NAME_IDENTIFIER_CLAIM = 'http://schemas.xmlsoap.org/ws/2005/05/identity/claims/nameidentifier';
const HUB_AUDIENCE = 'notification-hub';
const API_AUDIENCE = 'pelmora-api';
const ISSUER = 'pelmora-stand-in';

export interface TokenPair {
  token: string;
  refreshToken: string;
  expiresAt: string;
}

interface RefreshRecord {
  userId: string;
  expiresAtMs: number;
}

export class Tokens {
  private key = randomBytes(32);
  private refresh = new Map<string, RefreshRecord>();

  constructor(
    private accessTtlSeconds: number,
    private readonly refreshTtlSeconds: number,
    private readonly now: () => number = Date.now,
  ) {}

  async issuePair(user: User): Promise<TokenPair> {
    const expSeconds = Math.floor(this.now() / 1000) + this.accessTtlSeconds;
    const token = await this.sign(user, API_AUDIENCE, expSeconds);
    const refreshToken = randomBytes(32).toString('base64url');
    this.refresh.set(refreshToken, { userId: user.userId, expiresAtMs: this.now() + this.refreshTtlSeconds * 1000 });
    return { token, refreshToken, expiresAt: new Date(expSeconds * 1000).toISOString() };
  }

  // Answers the user id of a usable refresh token and retires it, so that each refresh token
  // works once: a replayed one is refused like an unknown one.
  redeemRefresh(refreshToken: string): string | null {
    const record = this.refresh.get(refreshToken);
    if (!record) return null;
    this.refresh.delete(refreshToken);
    return record.expiresAtMs > this.now() ? record.userId : null;
  }

  revokeAllOf(userId: string): void {
    for (const [token, record] of this.refresh) if (record.userId === userId) this.refresh.delete(token);
  }

  // Forgets refresh tokens and signs with a new key, so that no token issued before still works.
  reset(): void {
    this.refresh = new Map();
    this.key = randomBytes(32);
  }

  // Applies to the access tokens issued from now on.
  setAccessTtl(seconds: number): void {
    this.accessTtlSeconds = seconds;
  }

  // The hub token has a lifetime of its own, an hour unless a test shortens it: the hub client
  // offers it at every reconnection until it asks for a new one.
  async issueHubToken(user: User, ttlSeconds: number): Promise<string> {
    return this.sign(user, HUB_AUDIENCE, Math.floor(this.now() / 1000) + ttlSeconds);
  }

  verifyAccess(token: string): Promise<string | null> {
    return this.verify(token, API_AUDIENCE);
  }

  verifyHub(token: string): Promise<string | null> {
    return this.verify(token, HUB_AUDIENCE);
  }

  private sign(user: User, audience: string, expSeconds: number): Promise<string> {
    return new SignJWT({
      [NAME_IDENTIFIER_CLAIM]: user.userId,
      nameid: user.userId,
      email: user.email,
      unique_name: user.username,
    })
      .setProtectedHeader({ alg: 'HS256', typ: 'JWT' })
      .setSubject(user.userId)
      .setIssuer(ISSUER)
      .setAudience(audience)
      .setIssuedAt(Math.floor(this.now() / 1000))
      .setExpirationTime(expSeconds)
      .setJti(randomBytes(9).toString('base64url'))
      .sign(this.key);
  }

  private async verify(token: string, audience: string): Promise<string | null> {
    try {
      const { payload } = await jwtVerify(token, this.key, {
        issuer: ISSUER,
        audience,
        currentDate: new Date(this.now()),
      });
      return typeof payload.sub === 'string' ? payload.sub : null;
    } catch {
      return null;
    }
  }
}
