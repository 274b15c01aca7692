// Failure answers of the service: every refusal carries the same body shape, so that clients can
// read `message` (or `error`), the machine code and the hints that tell them what to do next.

export interface ErrorHints {
  validationErrors?: Record<string, string[]>;
  retryAfterSeconds?: number;
  shouldLogout?: boolean;
  shouldRetry?: boolean;
  extra?: Record<string, unknown>;
}

export class ApiError extends Error {
  constructor(
    readonly status: number,
    readonly code: string,
    message: string,
    readonly hints: ErrorHints = {},
  ) {
    super(message);
  }
}

export interface ErrorBody {
  message: string;
  error: string;
  code: string;
  validationErrors?: Record<string, string[]>;
  retryAfterSeconds?: number;
  shouldLogout: boolean;
  shouldRetry: boolean;
  correlationId?: string;
  [key: string]: unknown;
}

// Passing failures (timeouts, throttling, server faults) are worth a retry; everything else is not.
export function isPassingStatus(status: number): boolean {
  return status === 408 || status === 429 || status >= 500;
}

export function errorBody(err: ApiError, correlationId?: string): ErrorBody {
  const body: ErrorBody = {
    ...err.hints.extra,
    message: err.message,
    error: err.message,
    code: err.code,
    shouldLogout: err.hints.shouldLogout ?? false,
    shouldRetry: err.hints.shouldRetry ?? isPassingStatus(err.status),
  };
  if (err.hints.validationErrors) body.validationErrors = err.hints.validationErrors;
  if (err.hints.retryAfterSeconds !== undefined) body.retryAfterSeconds = err.hints.retryAfterSeconds;
  if (correlationId) body.correlationId = correlationId;
  return body;
}

export const badRequest = (message: string, validationErrors?: Record<string, string[]>) =>
  new ApiError(400, validationErrors ? 'VALIDATION_ERROR' : 'BAD_REQUEST', message, { validationErrors });

export const unauthorized = (message = 'Authentication required.') =>
  new ApiError(401, 'UNAUTHORIZED', message);

export const notFound = (message = 'Not found.') => new ApiError(404, 'NOT_FOUND', message);

export const conflict = (code: string, message: string, extra?: Record<string, unknown>) =>
  new ApiError(409, code, message, { extra });

// Collects field problems and throws one validation failure naming all of them.
export class Validator {
  private readonly errors: Record<string, string[]> = {};

  add(field: string, text: string): void {
    (this.errors[field] ??= []).push(text);
  }

  has(field: string): boolean {
    return field in this.errors;
  }

  requireString(body: Record<string, unknown>, field: string, label = field): string {
    const value = body[field];
    if (typeof value !== 'string' || value.trim() === '') {
      this.add(field, `${label} is required.`);
      return '';
    }
    return value;
  }

  done(): void {
    if (Object.keys(this.errors).length > 0) {
      throw badRequest('One or more fields are invalid.', this.errors);
    }
  }
}

export function asObject(body: unknown): Record<string, unknown> {
  if (body === null || typeof body !== 'object' || Array.isArray(body)) {
    throw badRequest('The request body must be a JSON object.');
  }
  return body as Record<string, unknown>;
}
