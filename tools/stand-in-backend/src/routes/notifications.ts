// The notification list, read and delete actions, and the hub's negotiation.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { notFound, unauthorized } from '../errors.js';
import { queryText, requireUser } from '../http.js';
import { publicNotification } from '../views.js';

export function notificationRoutes(app: FastifyInstance, ctx: Context): void {
  app.get('/api/notifications', async (request) => {
    const user = await requireUser(ctx, request);
    const limit = Math.min(100, Math.max(1, Number.parseInt(queryText(request, 'limit') ?? '50', 10) || 50));
    const offset = Math.max(0, Number.parseInt(queryText(request, 'offset') ?? '0', 10) || 0);
    const all = ctx.store.notificationsOf(user.userId);
    return {
      notifications: all.slice(offset, offset + limit).map(publicNotification),
      totalCount: all.length,
      unreadCount: all.filter((n) => !n.isRead).length,
    };
  });

  app.post('/api/notifications/read-all', async (request) => {
    const user = await requireUser(ctx, request);
    const mine = ctx.store.notificationsOf(user.userId);
    for (const n of mine) n.isRead = true;
    return { updated: mine.length };
  });

  app.delete('/api/notifications/read', async (request) => {
    const user = await requireUser(ctx, request);
    let deleted = 0;
    for (const n of ctx.store.notificationsOf(user.userId)) {
      if (n.isRead && ctx.store.notifications.delete(n.notificationId)) deleted += 1;
    }
    return { deleted };
  });

  app.post<{ Params: { id: string } }>('/api/notifications/:id/read', async (request) => {
    const user = await requireUser(ctx, request);
    const n = ctx.store.notifications.get(request.params.id);
    if (!n || n.ownerId !== user.userId) throw notFound('Notification not found.');
    n.isRead = true;
    return publicNotification(n);
  });

  app.delete<{ Params: { id: string } }>('/api/notifications/:id', async (request) => {
    const user = await requireUser(ctx, request);
    const n = ctx.store.notifications.get(request.params.id);
    if (!n || n.ownerId !== user.userId) throw notFound('Notification not found.');
    ctx.store.notifications.delete(n.notificationId);
    return { deleted: 1 };
  });

  // The application's own negotiation: where the hub is and which token to offer it.
  app.post('/api/signalr/negotiate', async (request) => {
    const user = await requireUser(ctx, request);
    const origin = `${request.protocol}://${request.headers.host ?? request.hostname}`;
    return { url: `${origin}${ctx.options.hubPath}`, accessToken: await ctx.tokens.issueHubToken(user, ctx.settings.hubTokenSeconds) };
  });

  // The hub client's own negotiation, the first step of every (re)connection.
  app.post(`${ctx.options.hubPath}/negotiate`, async (request) => {
    const header = request.headers.authorization;
    const token = typeof header === 'string' && header.startsWith('Bearer ') ? header.slice(7).trim() : '';
    const userId = await ctx.tokens.verifyHub(token);
    if (!userId || !ctx.store.users.has(userId)) throw unauthorized('The hub token is invalid or has expired.');
    return ctx.hub.negotiate(userId);
  });
}
