// Handing a horse over to another account: the owner starts a transfer to an e-mail address or a
// user name, the recipient accepts it from their list or with the link's token.
import { randomBytes } from 'node:crypto';
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { requireOwner, visibleHorse } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, asObject, badRequest, notFound } from '../errors.js';
import { requireUser } from '../http.js';
import { newId, type HorseTransfer, type User } from '../store.js';
import { publicTransfer } from '../views.js';
import { readIdentity, userByIdentity } from './horse-shares.js';

const TRANSFER_DAYS = 14;
// What the previous owner keeps when the recipient lets them: everything, to read.
const KEPT_ACCESS = { info: 'view', analyses: 'view', diary: 'view', finance: 'view', files: 'view' } as const;

const addressedTo = (t: HorseTransfer, user: User) => t.toUserId === user.userId || (t.toEmail !== null && t.toEmail.toLowerCase() === user.email.toLowerCase());

function keepAccess(body: Record<string, unknown>): boolean {
  const keep = body.keepPreviousOwnerAccess ?? false;
  if (typeof keep !== 'boolean') {
    throw new ApiError(400, 'VALIDATION_ERROR', 'keepPreviousOwnerAccess must be true or false.', {
      validationErrors: { keepPreviousOwnerAccess: ['keepPreviousOwnerAccess must be true or false.'] },
    });
  }
  return keep;
}

export function transferRoutes(app: FastifyInstance, ctx: Context): void {
  const store = ctx.store;

  // The recipient becomes the owner; the horse's shares and transfers end.
  function complete(transfer: HorseTransfer, recipient: User, keepPrevious: boolean) {
    const horse = store.horses.get(transfer.horseId)!;
    const previous = horse.ownerId;
    for (const s of store.sharesOfHorse(horse.horseId)) store.horseShares.delete(s.shareId);
    for (const [id, t] of store.transfers) if (t.horseId === horse.horseId) store.transfers.delete(id);
    horse.ownerId = recipient.userId;
    horse.updatedAt = new Date().toISOString();
    if (keepPrevious) {
      const shareId = newId();
      store.horseShares.set(shareId, { shareId, horseId: horse.horseId, userId: previous, access: { ...KEPT_ACCESS }, permission: 'view', createdAt: horse.updatedAt });
    }
    return { message: 'Transfer accepted.', horseId: horse.horseId };
  }

  const ownedHorse = async (request: FastifyRequest<{ Params: { id: string } }>) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(store, user, request.params.id);
    requireOwner(view);
    return { user, horse: view.horse };
  };

  // A known account gets the transfer in its list. An unknown e-mail address gets an invitation
  // (the transfer waits for whoever signs up with it) and the answer 404 says that no account was
  // found; an unknown user name gets 404 and nothing waits.
  app.post<{ Params: { id: string } }>('/api/horses/:id/transfer', async (request, reply) => {
    const { user, horse } = await ownedHorse(request);
    const identity = readIdentity(asObject(request.body));
    const target = userByIdentity(store, identity);
    if (target?.userId === user.userId) throw badRequest('You already own this horse.');
    if (!target && !identity.includes('@')) throw notFound('User not found.');
    for (const [id, t] of store.transfers) if (t.horseId === horse.horseId) store.transfers.delete(id);
    const now = Date.now();
    const transfer: HorseTransfer = {
      transferId: newId(),
      horseId: horse.horseId,
      fromUserId: user.userId,
      toUserId: target?.userId ?? null,
      toEmail: target?.email ?? identity,
      token: randomBytes(32).toString('hex'),
      createdAt: new Date(now).toISOString(),
      expiresAt: new Date(now + TRANSFER_DAYS * 86_400_000).toISOString(),
    };
    store.transfers.set(transfer.transferId, transfer);
    if (!target) throw notFound('No account uses this e-mail address. We sent an invitation to it.');
    return reply.code(201).send(publicTransfer(store, transfer));
  });

  app.get<{ Params: { id: string } }>('/api/horses/:id/transfer', async (request) => {
    const { horse } = await ownedHorse(request);
    const transfer = store.pendingTransferOf(horse.horseId);
    if (!transfer) throw notFound('No transfer of this horse is pending.');
    return publicTransfer(store, transfer);
  });

  app.delete<{ Params: { id: string } }>('/api/horses/:id/transfer', async (request) => {
    const { horse } = await ownedHorse(request);
    const transfer = store.pendingTransferOf(horse.horseId);
    if (!transfer) throw notFound('No transfer of this horse is pending.');
    store.transfers.delete(transfer.transferId);
    return { message: 'Transfer cancelled.', transferId: transfer.transferId };
  });

  app.post<{ Params: { id: string } }>('/api/horses/:id/transfer/accept', async (request) => {
    const user = await requireUser(ctx, request);
    // A call without a body keeps the defaults.
    const keep = keepAccess(request.body === undefined ? {} : asObject(request.body));
    const transfer = store.pendingTransferOf(request.params.id);
    if (!transfer || !addressedTo(transfer, user)) throw notFound('No transfer of this horse is waiting for you.');
    return complete(transfer, user, keep);
  });

  app.post('/api/transfer/accept-by-token', async (request) => {
    const user = await requireUser(ctx, request);
    const body = asObject(request.body);
    const keep = keepAccess(body);
    const token = typeof body.token === 'string' ? body.token : '';
    const transfer = [...store.transfers.values()].find((t) => t.token === token && Date.parse(t.expiresAt) > Date.now());
    if (!token || !transfer) throw notFound('This transfer link is invalid or has expired.');
    if (store.horses.get(transfer.horseId)?.ownerId === user.userId) throw badRequest('You already own this horse.');
    if (!addressedTo(transfer, user)) throw badRequest('This transfer was sent to another account.');
    return complete(transfer, user, keep);
  });

  app.get('/api/transfer/incoming', async (request) => {
    const user = await requireUser(ctx, request);
    const now = Date.now();
    return [...store.transfers.values()]
      .filter((t) => addressedTo(t, user) && Date.parse(t.expiresAt) > now)
      .sort((a, b) => b.createdAt.localeCompare(a.createdAt))
      .map((t) => {
        const { transferId, horseId, horseName, fromUsername, expiresAt, createdAt } = publicTransfer(store, t);
        return { transferId, horseId, horseName, fromUsername, expiresAt, createdAt };
      });
  });
}
