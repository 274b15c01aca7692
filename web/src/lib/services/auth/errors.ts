// The failures of the auth session.

export class AuthSessionExpiredError extends Error {
  override readonly name = 'AuthSessionExpiredError';

  constructor(message = 'Session expired. Please login again.') {
    super(message);
  }
}

export class AuthTemporarilyUnavailableError extends Error {
  override readonly name = 'AuthTemporarilyUnavailableError';

  constructor(message = 'Your saved session is temporarily unavailable.') {
    super(message);
  }
}

export class EmailVerificationError extends Error {
  override readonly name = 'EmailVerificationError';

  constructor(
    message: string,
    readonly email: string,
  ) {
    super(message);
  }
}

export const SESSION_EXPIRED_CODE = 'AUTH_SESSION_EXPIRED';

/** A failure after which the user must sign in again. */
export function isSessionExpiredFailure(failure: unknown): boolean {
  if (failure instanceof AuthSessionExpiredError) return true;
  if (typeof failure === 'string') return failure.includes(SESSION_EXPIRED_CODE);
  if (typeof failure !== 'object' || failure === null) return false;
  const { message, status, data, code } = failure as {
    message?: unknown;
    status?: unknown;
    data?: unknown;
    code?: unknown;
  };
  if (typeof message === 'string' && message.includes(SESSION_EXPIRED_CODE)) return true;
  if (code === SESSION_EXPIRED_CODE || status === 401) return true;
  return (
    typeof data === 'object' && data !== null && (data as { shouldLogout?: unknown }).shouldLogout === true
  );
}
