// The signed-in user's profile.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { requireUser } from '../http.js';
import { profile } from '../views.js';

export function userRoutes(app: FastifyInstance, ctx: Context): void {
  app.get('/api/users/me', async (request) => profile(await requireUser(ctx, request)));
}
