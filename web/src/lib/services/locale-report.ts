// The language and time zone reported to the backend, so that its e-mails use the language of the
// interface: once per session when the signed-in area starts, and at once when the user chooses a
// language.

import { apiRequest } from '$lib/api/request';
import { browserLanguage, currentLanguage, storedLanguage, type LanguageCode } from '$lib/i18n';

export const LOCALE_SYNCED_KEY = 'pelmora_locale_synced';

function sessionStore(): Storage | null {
  try {
    return sessionStorage;
  } catch {
    return null;
  }
}

let syncing: Promise<void> | null = null;

async function sendLocale(): Promise<void> {
  try {
    const timeZone = Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';
    const chosen = storedLanguage() || browserLanguage() || 'en';
    await apiRequest('/users/me/locale', { method: 'PATCH', body: { language: chosen, timeZone } });
    sessionStore()?.setItem(LOCALE_SYNCED_KEY, '1');
  } catch {
    // Tried again at the next start of the signed-in layout.
  }
}

/** Reports the language and time zone once per session, or at once when forced; never fails. */
export function syncUserLocale(force = false): Promise<void> {
  if (force) return sendLocale();
  if (sessionStore()?.getItem(LOCALE_SYNCED_KEY)) return Promise.resolve();
  syncing ??= sendLocale().finally(() => (syncing = null));
  return syncing;
}

/** Switches to the language the user chose and, once it is shown, reports it to the backend. */
export async function chooseLanguage(code: LanguageCode): Promise<void> {
  if (await currentLanguage.set(code)) await syncUserLocale(true);
}
