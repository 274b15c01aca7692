// The failures of backend calls: the error record of a refused call and the account-change guard's
// error.

export const EXPECTED_API_ERROR_CODES: readonly string[] = [
  'BAD_REQUEST',
  'INVALID_REQUEST',
  'VALIDATION_ERROR',
  'DUPLICATE_ENTRY',
  'EMAIL_ALREADY_EXISTS',
  'USERNAME_ALREADY_EXISTS',
  'INVALID_CREDENTIALS',
  'EMAIL_NOT_VERIFIED',
  'RATE_LIMIT_EXCEEDED',
];

export const API_FALLBACK_MESSAGE = "We couldn't complete the request. Please try again.";

export type ValidationErrors = Record<string, string[]>;

export interface ApiClientErrorFields {
  status: number;
  statusText: string;
  code?: string;
  validationErrors?: ValidationErrors;
  correlationId: string;
  body: unknown;
}

/** A backend call answered with a failure status. */
export class ApiClientError extends Error {
  override readonly name = 'ApiClientError';
  readonly status: number;
  readonly statusText: string;
  readonly code?: string;
  readonly validationErrors?: ValidationErrors;
  readonly correlationId: string;
  /** The parsed JSON body, the raw text when it is not JSON, or null when empty or unreadable. */
  readonly body: unknown;

  constructor(message: string, fields: ApiClientErrorFields) {
    super(message);
    this.status = fields.status;
    this.statusText = fields.statusText;
    if (fields.code !== undefined) this.code = fields.code;
    if (fields.validationErrors !== undefined) this.validationErrors = fields.validationErrors;
    this.correlationId = fields.correlationId;
    this.body = fields.body;
  }

  // Errors serialise to "{}" by default; callers that log or pass the error on as JSON still need
  // the status and the server's code to tell what went wrong.
  toJSON(): Record<string, unknown> {
    return {
      name: this.name,
      message: this.message,
      status: this.status,
      statusText: this.statusText,
      code: this.code,
      correlationId: this.correlationId,
      body: this.body,
    };
  }
}

export function isApiClientError(value: unknown): value is ApiClientError {
  return value instanceof ApiClientError;
}

export const ACCOUNT_CHANGED = 'ACCOUNT_CHANGED';

/** An answer arrived for an account that is no longer the signed-in one. */
export class AccountChangedError extends Error {
  override readonly name = 'AccountChangedError';
  readonly code = ACCOUNT_CHANGED;

  constructor() {
    super('The account changed while the request was running.');
  }
}

export function isAccountChangedError(value: unknown): value is AccountChangedError {
  return value instanceof AccountChangedError;
}

const markupStart = /<\s*(?:!doctype|html|head|body|title)\b/i;

/** An error text that is an HTML page, or too long to show as a message. */
export function isMarkupOrOverlong(text: string): boolean {
  const trimmed = text.trim();
  return trimmed.length > 300 || markupStart.test(trimmed);
}

export const isPlainObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const trimmedText = (value: unknown): string => (typeof value === 'string' ? value.trim() : '');

function messageOf(body: unknown, fallback: string): string {
  if (typeof body === 'string') {
    const text = body.trim();
    return text !== '' && !isMarkupOrOverlong(text) ? text : fallback;
  }
  if (!isPlainObject(body)) return fallback;
  const message = trimmedText(body.message);
  if (message) return message;
  const error = trimmedText(body.error);
  if (error) {
    if (error.toLowerCase() === 'validation failed' && typeof body.details === 'string') {
      return body.details.trim() || fallback;
    }
    return error;
  }
  return trimmedText(body.details) || fallback;
}

function normaliseValidationErrors(value: unknown): ValidationErrors | undefined {
  if (!isPlainObject(value)) return undefined;
  const result: ValidationErrors = {};
  for (const [field, entry] of Object.entries(value)) {
    if (typeof entry === 'string') result[field] = [entry];
    else if (Array.isArray(entry)) {
      const texts = entry.filter((item): item is string => typeof item === 'string');
      if (texts.length > 0) result[field] = texts;
    }
  }
  return Object.keys(result).length > 0 ? result : undefined;
}

/** Reads a body as JSON, keeping the raw text when it is not JSON; null when blank or unreadable. */
export async function readErrorBody(response: Response): Promise<unknown> {
  let text: string;
  try {
    text = await response.text();
  } catch {
    return null;
  }
  if (text.trim() === '') return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return text;
  }
}

/** Builds the error record of a failed answer; reads the response's body. */
export async function createApiClientError(
  response: Response,
  fallbackMessage: string,
  correlationId: string,
): Promise<ApiClientError> {
  const body = await readErrorBody(response);
  const headerId = response.headers.get('x-correlation-id');
  const bodyId = isPlainObject(body) && typeof body.correlationId === 'string' ? body.correlationId : null;
  const fields: ApiClientErrorFields = {
    status: response.status,
    statusText: response.statusText,
    correlationId: headerId || bodyId || correlationId,
    body,
  };
  if (isPlainObject(body)) {
    if (typeof body.code === 'string') fields.code = body.code;
    const validationErrors = normaliseValidationErrors(body.validationErrors);
    if (validationErrors) fields.validationErrors = validationErrors;
  }
  return new ApiClientError(messageOf(body, fallbackMessage), fields);
}
