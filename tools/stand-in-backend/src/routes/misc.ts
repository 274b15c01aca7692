// Health, the internet probes, error reports and telemetry.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { Validator, asObject } from '../errors.js';
import { requireUser } from '../http.js';

// The two addresses that the development profile probes to tell "no internet" from "backend down"
// (in production two public services outside the backend). They live outside /api so that tests
// can fail them apart from /health, with a control rule that drops their connections.
export const INTERNET_PROBES = ['/probes/blob-storage', '/probes/sign-in-token'];

const MAX_TELEMETRY_EVENTS = 25;

export function miscRoutes(app: FastifyInstance, ctx: Context): void {
  app.get('/api/health', async () => ({
    status: 'healthy',
    minClientVersion: ctx.options.minClientVersion,
    time: new Date().toISOString(),
  }));

  for (const path of INTERNET_PROBES) {
    app.get(path, async (_request, reply) => reply.code(204).header('cache-control', 'no-store').send());
  }

  // Reports arrive signed in or signed out; a token, when sent, is not checked.
  app.post('/api/errors', async (request, reply) => {
    const body = asObject(request.body);
    const v = new Validator();
    // An error without a text still gets reported; only a missing or non-text message is refused.
    if (typeof body.message !== 'string') v.add('message', 'Message must be a text.');
    v.done();
    return reply.code(202).send({ received: true });
  });

  app.post('/api/telemetry/client', async (request, reply) => {
    await requireUser(ctx, request);
    const body = asObject(request.body);
    const v = new Validator();
    const events = body.events;
    if (!Array.isArray(events) || events.length === 0 || events.length > MAX_TELEMETRY_EVENTS) {
      v.add('events', `Events must be a list of 1 to ${MAX_TELEMETRY_EVENTS} metrics.`);
    } else {
      events.forEach((e, i) => {
        const event = e as Record<string, unknown> | null;
        if (!event || typeof event.name !== 'string' || typeof event.value !== 'number' || !Number.isFinite(event.value)) {
          v.add(`events[${i}]`, 'Each metric needs a name and a finite value.');
        }
      });
    }
    v.done();
    return reply.code(202).send({ accepted: (events as unknown[]).length });
  });
}
