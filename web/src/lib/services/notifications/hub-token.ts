// The token the hub client offers at each (re)connection. The hub refuses an expired one, and the
// client reconnects without end, so a token kept for the life of the connection would make every
// reconnection after its expiry fail: the token is negotiated again when it is missing or close to
// its end.

export interface Negotiated {
  url: string;
  accessToken: string;
}

// Renewal starts this long before the end, or half the token's lifetime when that is shorter.
const RENEWAL_MARGIN_MS = 30_000;

/** The expiry of a JSON Web Token in milliseconds; null when the token is opaque or carries none. */
export function tokenExpiryMs(token: string): number | null {
  const payload = token.split('.')[1];
  if (!payload) return null;
  try {
    const text = atob(payload.replace(/-/g, '+').replace(/_/g, '/'));
    const exp = (JSON.parse(text) as { exp?: unknown }).exp;
    return typeof exp === 'number' && Number.isFinite(exp) ? exp * 1000 : null;
  } catch {
    return null;
  }
}

export class HubToken {
  #token: string;
  #renewAtMs: number | null;
  #renewal: Promise<string> | null = null;

  constructor(
    first: Negotiated,
    private readonly negotiate: () => Promise<Negotiated>,
  ) {
    this.#token = first.accessToken;
    this.#renewAtMs = HubToken.#renewalTime(first.accessToken);
  }

  static #renewalTime(token: string): number | null {
    const expiry = tokenExpiryMs(token);
    if (expiry === null) return null;
    const lifetime = Math.max(0, expiry - Date.now());
    return expiry - Math.min(RENEWAL_MARGIN_MS, lifetime / 2);
  }

  /** The token to offer now; one renewal at a time serves every caller that asks meanwhile. */
  provide(): Promise<string> {
    const due = !this.#token || (this.#renewAtMs !== null && Date.now() >= this.#renewAtMs);
    if (!due) return Promise.resolve(this.#token);
    this.#renewal ??= this.negotiate()
      .then(({ accessToken }) => {
        this.#token = accessToken;
        this.#renewAtMs = HubToken.#renewalTime(accessToken);
        return accessToken;
      })
      .finally(() => (this.#renewal = null));
    return this.#renewal;
  }
}
