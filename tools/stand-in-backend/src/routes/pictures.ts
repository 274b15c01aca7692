// Horse pictures and profile pictures: uploaded as the multipart part `file`, read through a signed
// download address, removed. Anyone who sees a horse sees its picture; any signed-in user sees
// profile pictures (the people lists show them); only the owner or an editor changes a picture.
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { requireSection, visibleHorse } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, badRequest, notFound } from '../errors.js';
import { originOf } from '../files.js';
import { requireUser } from '../http.js';
import type { FileSource } from '../store.js';
import { horsePicturePath, userPicturePath } from '../views.js';

const PICTURE_TYPES = new Set(['image/jpeg', 'image/png', 'image/webp']);
const MAX_PICTURE_BYTES = 10 * 1024 * 1024;
const ADDRESS_SECONDS = 3600;

async function readPicture(request: FastifyRequest): Promise<FileSource> {
  if (!request.isMultipart()) throw badRequest('The request must be multipart/form-data with a part "file".');
  const part = await request.file({ limits: { fileSize: MAX_PICTURE_BYTES, files: 1 } });
  if (!part || part.fieldname !== 'file') throw new ApiError(400, 'VALIDATION_ERROR', 'A picture is required.', { validationErrors: { file: ['A picture is required.'] } });
  const bytes = await part.toBuffer();
  if (!PICTURE_TYPES.has(part.mimetype)) {
    throw new ApiError(400, 'VALIDATION_ERROR', 'The picture must be a JPEG, PNG or WebP image.', { validationErrors: { file: ['The picture must be a JPEG, PNG or WebP image.'] } });
  }
  if (bytes.length === 0) throw new ApiError(400, 'VALIDATION_ERROR', 'The picture is empty.', { validationErrors: { file: ['The picture is empty.'] } });
  (request as { receivedBody?: unknown }).receivedBody = { parts: [{ name: part.fieldname, fileName: part.filename, contentType: part.mimetype, size: bytes.length }] };
  return { kind: 'memory', bytes, contentType: part.mimetype };
}

export function pictureRoutes(app: FastifyInstance, ctx: Context): void {
  const address = (request: FastifyRequest, path: string) => ctx.files.address(path, ADDRESS_SECONDS, originOf(request));

  app.get<{ Params: { id: string } }>('/api/horses/:id/image', async (request) => {
    const user = await requireUser(ctx, request);
    const { horse } = visibleHorse(ctx.store, user, request.params.id);
    if (!horse.picture) throw notFound('This horse has no picture.');
    return { downloadUrl: address(request, horsePicturePath(horse)) };
  });

  app.post<{ Params: { id: string } }>('/api/horses/:id/image', async (request) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(ctx.store, user, request.params.id);
    requireSection(view, 'info', 'edit');
    view.horse.picture = await readPicture(request);
    view.horse.updatedAt = new Date().toISOString();
    const path = horsePicturePath(view.horse);
    return { message: 'Picture saved.', imagePath: path, uploadUrl: address(request, path) };
  });

  app.delete<{ Params: { id: string } }>('/api/horses/:id/image', async (request) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(ctx.store, user, request.params.id);
    requireSection(view, 'info', 'edit');
    if (!view.horse.picture) throw notFound('This horse has no picture.');
    view.horse.picture = null;
    view.horse.updatedAt = new Date().toISOString();
    return { message: 'Picture removed.' };
  });

  const person = async (request: FastifyRequest<{ Params: { id: string } }>, change: boolean) => {
    const user = await requireUser(ctx, request);
    const target = ctx.store.users.get(request.params.id);
    if (!target) throw notFound('User not found.');
    if (change && target.userId !== user.userId) throw new ApiError(403, 'FORBIDDEN', 'You can only change your own profile picture.');
    return target;
  };

  app.get<{ Params: { id: string } }>('/api/users/:id/profile-image', async (request) => {
    const target = await person(request, false);
    if (!target.picture) throw notFound('Profile image not found.');
    return { downloadUrl: address(request, userPicturePath(target)) };
  });

  app.post<{ Params: { id: string } }>('/api/users/:id/profile-image', async (request) => {
    const target = await person(request, true);
    target.picture = await readPicture(request);
    const path = userPicturePath(target);
    return { message: 'Profile picture saved.', imagePath: path, uploadUrl: address(request, path) };
  });

  app.delete<{ Params: { id: string } }>('/api/users/:id/profile-image', async (request) => {
    const target = await person(request, true);
    if (!target.picture) throw notFound('Profile image not found.');
    target.picture = null;
    return { message: 'Profile picture removed.' };
  });
}
