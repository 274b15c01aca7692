// The two outside sign-in providers as the stand-in plays them: the identity they vouch for, the
// authorization codes of Google's code flow (single use, bound to the client, the return address
// and the PKCE challenge), and the identity tokens they sign. Signing keys are made at each start.
import { createHash, generateKeyPairSync, randomBytes, timingSafeEqual, type KeyObject } from 'node:crypto';
import { SignJWT, jwtVerify } from 'jose';

export const PROVIDERS = ['google', 'apple'] as const;
export type ProviderName = (typeof PROVIDERS)[number];

// The clients registered with the providers: the desktop client of Google's code flow with its
// secret, and Apple's services id.
export interface ProviderClients {
  google: { clientId: string; clientSecret: string };
  apple: { servicesId: string };
}

// The person who signs in at the provider.
export interface ProviderIdentity {
  sub: string;
  email: string;
  emailVerified: boolean;
  firstName: string | null;
  lastName: string | null;
}

// What a test may change per provider: the person who signs in and whether they refuse.
export interface ProviderSettings {
  deny: boolean;
  identity: ProviderIdentity;
}

export interface PendingCode {
  clientId: string;
  redirectUri: string;
  codeChallenge: string;
  scope: string;
  nonce: string | null;
  identity: ProviderIdentity;
  expiresAtMs: number;
}

// The claims the backend reads from a verified identity token.
export interface VerifiedIdentity {
  provider: ProviderName;
  sub: string;
  email: string | null;
  emailVerified: boolean;
  firstName: string | null;
  lastName: string | null;
}

const ISSUERS: Record<ProviderName, string> = { google: 'pelmora-stand-in/google', apple: 'pelmora-stand-in/apple' };
const CODE_MS = 10 * 60_000;
const ID_TOKEN_SECONDS = 3600;

// base64url of the SHA-256 of the verifier, as RFC 7636 defines the S256 method.
export const s256 = (verifier: string): string => createHash('sha256').update(verifier).digest('base64url');

// Compares two texts in time that does not depend on where they differ.
export function sameText(a: string, b: string): boolean {
  const x = createHash('sha256').update(a).digest();
  const y = createHash('sha256').update(b).digest();
  return timingSafeEqual(x, y);
}

export class Providers {
  private readonly keys: Record<ProviderName, { privateKey: KeyObject; publicKey: KeyObject; kid: string }>;
  private codes = new Map<string, PendingCode>();
  // Apple hands the person's name to the application only the first time they authorize it.
  private appleAuthorized = new Set<string>();
  settings: Record<ProviderName, ProviderSettings>;

  constructor(
    readonly clients: ProviderClients,
    private readonly defaults: () => Record<ProviderName, ProviderSettings>,
    private readonly now: () => number = Date.now,
  ) {
    const pair = () => ({ ...generateKeyPairSync('rsa', { modulusLength: 2048 }), kid: randomBytes(8).toString('hex') });
    this.keys = { google: pair(), apple: pair() };
    this.settings = defaults();
  }

  // Forgets codes and authorizations and restores the default identities; the keys stay.
  reset(): void {
    this.codes = new Map();
    this.appleAuthorized = new Set();
    this.settings = this.defaults();
  }

  // Google's codes begin with "4/", so a client that does not encode them in a form body or a
  // query breaks at once.
  issueCode(pending: Omit<PendingCode, 'expiresAtMs'>): string {
    const code = `4/${randomBytes(32).toString('base64url')}`;
    this.codes.set(code, { ...pending, expiresAtMs: this.now() + CODE_MS });
    return code;
  }

  // A code works once: it is gone after the first redemption, whatever that redemption's outcome.
  redeemCode(code: string): PendingCode | null {
    const pending = this.codes.get(code);
    if (!pending) return null;
    this.codes.delete(code);
    return pending.expiresAtMs > this.now() ? pending : null;
  }

  firstAppleAuthorization(sub: string): boolean {
    if (this.appleAuthorized.has(sub)) return false;
    this.appleAuthorized.add(sub);
    return true;
  }

  audience(provider: ProviderName): string {
    return provider === 'google' ? this.clients.google.clientId : this.clients.apple.servicesId;
  }

  signIdToken(provider: ProviderName, identity: ProviderIdentity, nonce: string | null): Promise<string> {
    const nowSeconds = Math.floor(this.now() / 1000);
    const audience = this.audience(provider);
    const claims: Record<string, unknown> =
      provider === 'google'
        ? {
            azp: audience,
            email: identity.email,
            email_verified: identity.emailVerified,
            name: [identity.firstName, identity.lastName].filter(Boolean).join(' '),
            given_name: identity.firstName ?? undefined,
            family_name: identity.lastName ?? undefined,
          }
        : // Apple writes its booleans as texts and never puts the name into the token.
          { email: identity.email, email_verified: String(identity.emailVerified), nonce_supported: true, auth_time: nowSeconds };
    if (nonce !== null) claims.nonce = nonce;
    const key = this.keys[provider];
    return new SignJWT(claims)
      .setProtectedHeader({ alg: 'RS256', kid: key.kid, typ: 'JWT' })
      .setIssuer(ISSUERS[provider])
      .setAudience(audience)
      .setSubject(identity.sub)
      .setIssuedAt(nowSeconds)
      .setExpirationTime(nowSeconds + ID_TOKEN_SECONDS)
      .sign(key.privateKey);
  }

  // Answers the identity of a token that this provider signed for its registered client and that
  // has not expired, else null.
  async verifyIdToken(provider: ProviderName, token: string): Promise<VerifiedIdentity | null> {
    try {
      const { payload } = await jwtVerify(token, this.keys[provider].publicKey, {
        issuer: ISSUERS[provider],
        audience: this.audience(provider),
        algorithms: ['RS256'],
        currentDate: new Date(this.now()),
      });
      if (typeof payload.sub !== 'string' || payload.sub === '') return null;
      const text = (value: unknown) => (typeof value === 'string' && value !== '' ? value : null);
      return {
        provider,
        sub: payload.sub,
        email: text(payload.email),
        emailVerified: payload.email_verified === true || payload.email_verified === 'true',
        firstName: text(payload.given_name),
        lastName: text(payload.family_name),
      };
    } catch {
      return null;
    }
  }
}
