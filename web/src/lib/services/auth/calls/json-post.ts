// The requests of the calls that create or change a sign-in. They run before a session exists, so
// they bypass the API request function: one JSON request, no application headers, no correlation
// id, no refresh, no report.

import { sendToBackend } from '$lib/api/backend';

export type JsonObject = Record<string, unknown>;

/**
 * Posts `body` (members without a value left out) to the API path; `signing` is "held" only for
 * the call that follows a sign-in, which signs with the token just received.
 */
export function postJson(
  path: string,
  body: JsonObject,
  signing: 'held' | 'none' = 'none',
): Promise<Response> {
  const members = Object.entries(body).filter(([, value]) => value !== undefined && value !== null);
  return sendToBackend(path, {
    signing,
    method: 'POST',
    appHeaders: false,
    correlationId: null,
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(Object.fromEntries(members)),
  });
}

/** The answer's body parsed as JSON, or undefined when it is not JSON. */
export async function readJson(response: Response): Promise<unknown> {
  try {
    return JSON.parse(await response.text()) as unknown;
  } catch {
    return undefined;
  }
}

export const isJsonObject = (value: unknown): value is JsonObject =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The first member of `body` that holds a non-empty text. */
export function textMember(body: unknown, ...names: string[]): string | undefined {
  if (!isJsonObject(body)) return undefined;
  for (const name of names) {
    const value = body[name];
    if (typeof value === 'string' && value !== '') return value;
  }
  return undefined;
}
