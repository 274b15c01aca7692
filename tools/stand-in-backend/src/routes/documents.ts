// A horse's documents: listed with the files access of the horse, uploaded as the multipart part
// `file`, renamed, read again and deleted with edit access (a user the horse is shared with changes
// only what they uploaded), fetched through a signed address. There is no model here: a reading
// is scripted from the file's name.
import { createHash } from 'node:crypto';
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { horseView, requireSection, visibleHorse, type HorseView } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, badRequest, notFound } from '../errors.js';
import { documentFileName, originOf } from '../files.js';
import { requireUser } from '../http.js';
import { newId, type DocumentDate, type HorseDocument, type Store, type User } from '../store.js';

export const MAX_DOCUMENT_BYTES = 15 * 1024 * 1024;
export const DOCUMENT_CATEGORIES = [
  'vet_visit', 'imaging', 'lab_results', 'vaccination', 'farrier', 'dental', 'physio', 'invoice', 'insurance', 'passport', 'competition', 'other',
];
const DOCUMENT_TYPES = new Set(['application/pdf', 'image/jpeg', 'image/png', 'image/webp']);
const MAX_NAME = 160;
const ADDRESS_SECONDS = 3600;
const DATE_ACTIONS = new Set(['added', 'linked', 'dismissed', 'pending']);

// Words of a file name and the category a reader would file it under, first match wins.
const CATEGORY_WORDS: [RegExp, string][] = [
  [/vacc|influenza|tetanus/, 'vaccination'],
  [/x-?ray|scan|imaging|radio|ultrasound/, 'imaging'],
  [/invoice|receipt|bill/, 'invoice'],
  [/coggins|lab|blood/, 'lab_results'],
  [/farrier|shoe/, 'farrier'],
  [/dent|teeth/, 'dental'],
  [/physio|osteo/, 'physio'],
  [/insurance|policy/, 'insurance'],
  [/passport/, 'passport'],
  [/competition|show/, 'competition'],
  [/vet|visit/, 'vet_visit'],
];

const dayOf = (ms: number): string => new Date(ms).toISOString().slice(0, 10);

// What the scripted reader makes of a file: a clear name from the file name, a category from its
// words, a summary, and for a vaccination a planned next date half a year on.
export function scriptedReading(document: HorseDocument, horseName: string, now = Date.now()): void {
  const stem = document.originalFileName.replace(/\.[^.]*$/, '').replace(/[-_.]+/g, ' ').trim() || 'Document';
  const lower = stem.toLowerCase();
  const category = CATEGORY_WORDS.find(([words]) => words.test(lower))?.[1] ?? 'other';
  document.displayName = `${stem.charAt(0).toUpperCase()}${stem.slice(1)} – ${horseName}`.slice(0, MAX_NAME);
  document.category = category;
  document.documentDate ||= dayOf(now);
  document.indexStatus = 'indexed';
  document.summary = `Read from ${document.originalFileName}: filed for ${horseName} as ${category.replace('_', ' ')}.`;
  document.keyFindings = [`Filed as ${category.replace('_', ' ')}`, `Named after ${document.originalFileName}`];
  if (category === 'vaccination' && !document.dates.some((d) => d.due)) {
    document.dates.push({ dateId: newId(), date: dayOf(now + 182 * 86_400_000), title: 'Next vaccination', due: true, status: 'pending', diaryId: null });
  }
}

export function publicDocument(store: Store, document: HorseDocument) {
  const { sha256: _sha, file: _file, dates, ...rest } = document;
  return {
    ...rest,
    horseName: store.horses.get(document.horseId)?.name ?? '',
    dates: dates.map(({ diaryId, ...d }) => (diaryId ? { ...d, diaryId } : d)),
  };
}

const newestFirst = (a: HorseDocument, b: HorseDocument) => b.createdAt.localeCompare(a.createdAt) || a.documentId.localeCompare(b.documentId);

// A user the horse is shared with manages only the documents they uploaded; the owner all.
const mayManage = (view: HorseView, document: HorseDocument, user: User): boolean =>
  view.owner || document.uploadedByUserId === user.userId;

async function readUpload(request: FastifyRequest): Promise<{ bytes: Buffer; fileName: string; contentType: string; aiRead: boolean }> {
  if (!request.isMultipart()) throw badRequest('The request must be multipart/form-data with a part "file".');
  let file: { bytes: Buffer; fileName: string; contentType: string } | null = null;
  let aiRead = true;
  try {
    for await (const part of request.parts({ limits: { fileSize: MAX_DOCUMENT_BYTES, files: 1 } })) {
      if (part.type === 'file') {
        const bytes = await part.toBuffer();
        if (part.fieldname === 'file') file = { bytes, fileName: part.filename, contentType: part.mimetype };
      } else if (part.fieldname === 'aiRead') {
        aiRead = String(part.value) !== 'false';
      }
    }
  } catch (error) {
    if ((error as { code?: string }).code === 'FST_REQ_FILE_TOO_LARGE') {
      throw new ApiError(413, 'FILE_TOO_LARGE', 'The file is larger than 15 MB.');
    }
    throw error;
  }
  const v = new Validator();
  if (!file || file.bytes.length === 0) v.add('file', 'A file is required.');
  else if (!DOCUMENT_TYPES.has(file.contentType)) v.add('file', 'The file must be a PDF or a JPEG, PNG or WebP image.');
  v.done();
  (request as { receivedBody?: unknown }).receivedBody = { parts: [{ name: 'file', fileName: file!.fileName, contentType: file!.contentType, size: file!.bytes.length }], aiRead };
  return { ...file!, aiRead };
}

export function documentRoutes(app: FastifyInstance, ctx: Context): void {
  const { store } = ctx;

  const documentOf = async (request: FastifyRequest<{ Params: { documentId: string } }>, level: 'view' | 'edit') => {
    const user = await requireUser(ctx, request);
    const document = store.documents.get(request.params.documentId);
    const horse = document && store.horses.get(document.horseId);
    const view = horse ? horseView(store, horse, user) : null;
    if (!document || !view || view.access.files === 'none') throw notFound('Document not found.');
    requireSection(view, 'files', level);
    if (level === 'edit' && !mayManage(view, document, user)) {
      throw new ApiError(403, 'FORBIDDEN', 'You can only change the files you uploaded.');
    }
    return { user, view, document };
  };

  app.get<{ Params: { id: string } }>('/api/horses/:id/documents', async (request) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(store, user, request.params.id);
    requireSection(view, 'files', 'view');
    return [...store.documents.values()].filter((d) => d.horseId === view.horse.horseId).sort(newestFirst).map((d) => publicDocument(store, d));
  });

  // Every document of the horses whose files the user may see.
  app.get('/api/documents', async (request) => {
    const user = await requireUser(ctx, request);
    return [...store.documents.values()]
      .filter((d) => {
        const horse = store.horses.get(d.horseId);
        const view = horse ? horseView(store, horse, user) : null;
        return view !== null && view.access.files !== 'none';
      })
      .sort(newestFirst)
      .map((d) => publicDocument(store, d));
  });

  app.post<{ Params: { id: string } }>('/api/horses/:id/documents', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(store, user, request.params.id);
    requireSection(view, 'files', 'edit');
    const upload = await readUpload(request);
    const sha256 = createHash('sha256').update(upload.bytes).digest('hex');
    const same = [...store.documents.values()].find((d) => d.horseId === view.horse.horseId && d.sha256 === sha256);
    if (same) {
      throw new ApiError(409, 'DUPLICATE_DOCUMENT', 'This file is already stored for this horse.', { extra: { document: publicDocument(store, same) } });
    }
    const document: HorseDocument = {
      documentId: newId(),
      horseId: view.horse.horseId,
      displayName: upload.fileName.slice(0, MAX_NAME) || 'Document',
      originalFileName: upload.fileName,
      contentType: upload.contentType,
      sizeBytes: upload.bytes.length,
      sha256,
      category: 'other',
      documentDate: '',
      indexStatus: 'not_indexed',
      summary: '',
      keyFindings: [],
      dates: [],
      uploadedByUserId: user.userId,
      createdAt: new Date().toISOString(),
      file: { kind: 'memory', bytes: upload.bytes, contentType: upload.contentType },
    };
    if (upload.aiRead) scriptedReading(document, view.horse.name);
    store.documents.set(document.documentId, document);
    return reply.code(201).send({ document: publicDocument(store, document), indexOutcome: upload.aiRead ? 'indexed' : 'skipped' });
  });

  app.patch<{ Params: { documentId: string } }>('/api/horse-documents/:documentId', async (request) => {
    const { document } = await documentOf(request, 'edit');
    const body = asObject(request.body);
    const v = new Validator();
    const name = typeof body.displayName === 'string' ? body.displayName.trim() : undefined;
    if (body.displayName !== undefined && (name === undefined || name === '' || name.length > MAX_NAME)) {
      v.add('displayName', `The name must be between 1 and ${MAX_NAME} characters.`);
    }
    if (body.category !== undefined && !DOCUMENT_CATEGORIES.includes(body.category as string)) v.add('category', 'Category is not a document category.');
    const date = body.documentDate;
    if (date !== undefined && date !== null && (typeof date !== 'string' || (date !== '' && !/^\d{4}-\d{2}-\d{2}$/.test(date)) || (date !== '' && Number.isNaN(Date.parse(date))))) {
      v.add('documentDate', 'The date must be YYYY-MM-DD or empty.');
    }
    v.done();
    if (name !== undefined) document.displayName = name;
    if (body.category !== undefined) document.category = body.category as string;
    if (date !== undefined) document.documentDate = (date as string | null) ?? '';
    return publicDocument(store, document);
  });

  app.delete<{ Params: { documentId: string } }>('/api/horse-documents/:documentId', async (request) => {
    const { document } = await documentOf(request, 'edit');
    store.documents.delete(document.documentId);
    return { message: 'Document deleted.', documentId: document.documentId };
  });

  app.post<{ Params: { documentId: string } }>('/api/horse-documents/:documentId/reindex', async (request) => {
    const { document, view } = await documentOf(request, 'edit');
    scriptedReading(document, view.horse.name);
    return { document: publicDocument(store, document), indexOutcome: 'indexed' };
  });

  app.get<{ Params: { documentId: string } }>('/api/horse-documents/:documentId/url', async (request) => {
    const { document } = await documentOf(request, 'view');
    return { url: ctx.files.address(`documents/${document.documentId}/${documentFileName(document)}`, ADDRESS_SECONDS, originOf(request)) };
  });

  app.post<{ Params: { dateId: string } }>('/api/horse-document-dates/:dateId/resolve', async (request) => {
    const user = await requireUser(ctx, request);
    let found: { document: HorseDocument; date: DocumentDate } | null = null;
    for (const document of store.documents.values()) {
      const date = document.dates.find((d) => d.dateId === request.params.dateId);
      if (date) found = { document, date };
    }
    const horse = found && store.horses.get(found.document.horseId);
    const view = horse ? horseView(store, horse, user) : null;
    if (!found || !view || view.access.files === 'none') throw notFound('Date not found.');
    if (!mayManage(view, found.document, user)) throw new ApiError(403, 'FORBIDDEN', 'You can only settle the dates of files you uploaded.');
    const body = asObject(request.body);
    const v = new Validator();
    if (typeof body.action !== 'string' || !DATE_ACTIONS.has(body.action)) v.add('action', 'Action must be added, linked, dismissed or pending.');
    const needsEntry = body.action === 'added' || body.action === 'linked';
    const entry = typeof body.diaryId === 'string' ? store.diaries.get(body.diaryId) : undefined;
    if (needsEntry && (!entry || entry.horseId !== found.document.horseId)) v.add('diaryId', 'A diary entry of the same horse is required.');
    v.done();
    found.date.status = body.action as DocumentDate['status'];
    found.date.diaryId = needsEntry ? entry!.diaryId : null;
    const { diaryId, ...rest } = found.date;
    return diaryId ? { ...rest, diaryId } : rest;
  });
}
