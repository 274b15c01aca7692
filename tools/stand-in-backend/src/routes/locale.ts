// The signed-in user's language, time zone and currency, which the service uses for its e-mails
// and notifications; GET /users/me answers them back.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { Validator, asObject } from '../errors.js';
import { requireUser } from '../http.js';
import type { User } from '../store.js';

export function localeRoutes(app: FastifyInstance, ctx: Context): void {
  // Either the language with the time zone, or the preferred currency on its own.
  app.patch('/api/users/me/locale', async (request) => {
    const user = await requireUser(ctx, request);
    const body = asObject(request.body);
    const v = new Validator();
    if ('currency' in body && !('language' in body) && !('timeZone' in body)) {
      const currency = v.requireString(body, 'currency');
      v.done();
      user.preferredCurrency = currency;
      return stored(user);
    }
    const language = v.requireString(body, 'language');
    const timeZone = v.requireString(body, 'timeZone');
    v.done();
    user.preferredLanguage = language;
    user.timeZone = timeZone;
    return stored(user);
  });
}

// The values the account holds, leaving out those never set.
function stored(user: User): Record<string, string> {
  const values = { language: user.preferredLanguage, timeZone: user.timeZone, currency: user.preferredCurrency };
  return Object.fromEntries(Object.entries(values).filter((entry): entry is [string, string] => entry[1] !== null));
}
