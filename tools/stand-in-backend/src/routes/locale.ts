// The signed-in user's language, time zone and currency, which the service uses for its e-mails
// and notifications.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { Validator, asObject } from '../errors.js';
import { requireUser } from '../http.js';
import type { User } from '../store.js';

export interface LocaleSettings {
  language?: string;
  timeZone?: string;
  currency?: string;
}

// Kept beside the user record rather than in it: a reset rebuilds the users, and their settings
// go with the old records.
const settings = new WeakMap<User, LocaleSettings>();

export function localeRoutes(app: FastifyInstance, ctx: Context): void {
  // Either the language with the time zone, or the preferred currency on its own.
  app.patch('/api/users/me/locale', async (request) => {
    const user = await requireUser(ctx, request);
    const body = asObject(request.body);
    const v = new Validator();
    const fields = 'currency' in body && !('language' in body) && !('timeZone' in body) ? ['currency'] : ['language', 'timeZone'];
    const changes: Record<string, string> = {};
    for (const field of fields) changes[field] = v.requireString(body, field);
    v.done();
    const stored = { ...settings.get(user), ...changes };
    settings.set(user, stored);
    return stored;
  });
}
