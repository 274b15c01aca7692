// The texts shown when a transfer cannot be accepted.

import { isApiClientError, isPlainObject } from '$lib/api/errors';

/** The backend's own explanation of a refused transfer from the list, when it gave a usable one. */
export function listAcceptMessage(error: unknown): string | null {
  if (!isApiClientError(error) || error.status !== 400) return null;
  const message = error.message.trim();
  return message && !message.startsWith('API error') ? message : null;
}

/** The translation key or backend text shown when a transfer link cannot be accepted. */
export function linkAcceptMessage(error: unknown): { key: string } | { text: string } {
  if (isApiClientError(error)) {
    if (error.status === 404) return { key: 'horses.sharing.transferExpired' };
    if (error.status === 400 && isPlainObject(error.body)) {
      const text = typeof error.body.error === 'string' ? error.body.error.trim() : '';
      if (text) return { text };
    }
  }
  return { key: 'horses.sharing.transferError' };
}
