// Local copies of small documents and the document lists last received, so that files open and
// lists show while offline. One index (`horse-documents/_index.json`) holds both. Lists and copies
// are kept per signed-in user: a list saved for one account is never shown to the next, and each
// user's copies live in a folder of their own.

import { getAccountGeneration, isAccountGenerationCurrent } from '$lib/api/account-generation';
import { BaseDirectory, exists, mkdir, readTextFile, remove } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import { getCurrentUserId } from '$lib/services/auth/state';
import { CACHE_BUDGETS, CACHE_CLEANUP_TARGET } from '$lib/services/cache';
import { downloadFile } from '$lib/services/cache/download';
import { writeBytesAtomically, writeTextAtomically } from '$lib/utils/atomic-write';
import { isFileSafeId } from '$lib/utils/ids';
import type { HorseDocument } from './types';

export const DOCUMENTS_FOLDER = 'horse-documents';
export const DOCUMENT_INDEX_FILE = '_index.json';
/** Only documents of at most this size are copied. */
export const MAX_COPIED_DOCUMENT_BYTES = 5_242_880;
const BUDGET = CACHE_BUDGETS.disk.documents;
const TRIM_TARGET = BUDGET * CACHE_CLEANUP_TARGET;

export interface DocumentCopy {
  localPath: string;
  size: number;
  lastAccessedAt: number;
}

interface DocumentIndex {
  /** "userId:documentId" to the copy. */
  files: Record<string, DocumentCopy>;
  /** "userId:listKey" to the list. */
  lists: Record<string, HorseDocument[]>;
}

/** Fetches a document's download link; handed in by the service, which owns the request. */
export type DocumentUrlSource = (documentId: string) => Promise<string>;

let loading: Promise<{ index: DocumentIndex; folder: string }> | null = null;
let chain: Promise<void> = Promise.resolve();

const scoped = (userId: string, key: string): string => `${userId}:${key}`;

export function documentExtension(contentType: string): string {
  switch (contentType) {
    case 'application/pdf':
      return 'pdf';
    case 'image/png':
      return 'png';
    case 'image/webp':
      return 'webp';
    default:
      return 'jpg';
  }
}

function parseIndex(text: string): DocumentIndex {
  const parsed = JSON.parse(text) as Partial<DocumentIndex> | null;
  return { files: { ...parsed?.files }, lists: { ...parsed?.lists } };
}

async function load(): Promise<{ index: DocumentIndex; folder: string }> {
  loading ??= (async () => {
    await mkdir(DOCUMENTS_FOLDER, { baseDir: BaseDirectory.AppData, recursive: true });
    const folder = await join(await appDataDir(), DOCUMENTS_FOLDER);
    let index: DocumentIndex = { files: {}, lists: {} };
    try {
      const path = await join(folder, DOCUMENT_INDEX_FILE);
      if (await exists(path)) index = parseIndex(await readTextFile(path));
    } catch {
      // An unreadable index starts empty; the copies it named are found again by the next trim.
    }
    return { index, folder };
  })();
  try {
    return await loading;
  } catch (error) {
    loading = null;
    throw error;
  }
}

async function writeIndex(): Promise<void> {
  const { index, folder } = await load();
  await writeTextAtomically(await join(folder, DOCUMENT_INDEX_FILE), JSON.stringify(index));
}

// A path from the index is removed only when it names a file directly inside a user folder of the
// documents folder: the index is a file on disk, and an edited one must not reach anything else.
function isOwnCopyPath(folder: string, path: string): boolean {
  if (!path.startsWith(`${folder}/`)) return false;
  const [user, name, ...rest] = path.slice(folder.length + 1).split('/');
  if (rest.length > 0 || !user || !name || !isFileSafeId(user)) return false;
  const dot = name.lastIndexOf('.');
  return dot > 0 && isFileSafeId(name.slice(0, dot)) && /^[a-z]+$/.test(name.slice(dot + 1));
}

async function deleteCopy(key: string): Promise<void> {
  const { index, folder } = await load();
  const copy = index.files[key];
  delete index.files[key];
  if (!copy || !isOwnCopyPath(folder, copy.localPath)) return;
  try {
    if (await exists(copy.localPath)) await remove(copy.localPath);
  } catch (error) {
    console.warn('Could not remove a cached horse document', error);
  }
}

const totalSize = (index: DocumentIndex): number =>
  Object.values(index.files).reduce((sum, copy) => sum + copy.size, 0);

async function trim(): Promise<void> {
  const { index } = await load();
  const listed = new Set<string>();
  for (const [listKey, list] of Object.entries(index.lists)) {
    const user = listKey.slice(0, listKey.indexOf(':'));
    for (const document of list) listed.add(scoped(user, document.documentId));
  }
  for (const key of Object.keys(index.files)) if (!listed.has(key)) await deleteCopy(key);
  let total = totalSize(index);
  if (total <= BUDGET) return;
  const oldestFirst = Object.entries(index.files).sort((a, b) => a[1].lastAccessedAt - b[1].lastAccessedAt);
  for (const [key, copy] of oldestFirst) {
    if (total <= TRIM_TARGET) break;
    await deleteCopy(key);
    total -= copy.size;
  }
}

const isCopyable = (document: HorseDocument): boolean =>
  document.sizeBytes > 0 &&
  document.sizeBytes <= MAX_COPIED_DOCUMENT_BYTES &&
  isFileSafeId(document.documentId);

async function copyDocuments(
  userId: string,
  documents: HorseDocument[],
  urlOf: DocumentUrlSource,
): Promise<void> {
  const generation = getAccountGeneration();
  const { index, folder } = await load();
  for (const document of documents) {
    const key = scoped(userId, document.documentId);
    if (index.files[key]) continue;
    if (totalSize(index) + document.sizeBytes > BUDGET) return;
    const url = await urlOf(document.documentId);
    const response = await downloadFile(url);
    if (!response.ok) continue;
    const bytes = new Uint8Array(await response.arrayBuffer());
    // A copy fetched for an account that has since signed out is not kept.
    if (!isAccountGenerationCurrent(generation)) return;
    await mkdir(`${DOCUMENTS_FOLDER}/${userId}`, { baseDir: BaseDirectory.AppData, recursive: true });
    const localPath = await join(
      folder,
      userId,
      `${document.documentId}.${documentExtension(document.contentType)}`,
    );
    await writeBytesAtomically(localPath, bytes);
    index.files[key] = { localPath, size: bytes.length, lastAccessedAt: Date.now() };
    await writeIndex();
  }
}

function currentUserFolder(): string | null {
  const userId = getCurrentUserId();
  return userId && isFileSafeId(userId) ? userId : null;
}

/**
 * Saves a list for the signed-in user and then copies its small documents. The work joins the one
 * background chain, so saves and copy jobs never interleave their index changes; the answer
 * settles when this list's work is done.
 */
export function saveDocumentList(
  listKey: string,
  documents: HorseDocument[],
  urlOf: DocumentUrlSource,
): Promise<void> {
  const userId = currentUserFolder();
  if (!userId) return Promise.resolve();
  const job = chain.then(async () => {
    try {
      const { index } = await load();
      index.lists[scoped(userId, listKey)] = documents;
      await trim();
      await writeIndex();
    } catch (error) {
      console.warn('Could not save horse documents for offline use', error);
      return;
    }
    const pending = documents.filter(isCopyable);
    if (pending.length === 0) return;
    await copyDocuments(userId, pending, urlOf).catch((error: unknown) => {
      console.debug('Skipping offline copy of a horse document for now', error);
    });
  });
  chain = job;
  return job;
}

/** The list last saved under the key for the signed-in user, or null. */
export async function getSavedDocumentList(listKey: string): Promise<HorseDocument[] | null> {
  const userId = currentUserFolder();
  if (!userId) return null;
  try {
    return (await load()).index.lists[scoped(userId, listKey)] ?? null;
  } catch {
    return null;
  }
}

/** Replaces a document in the signed-in user's saved lists, or removes it (and its copy) for null. */
export async function updateSavedDocument(documentId: string, document: HorseDocument | null): Promise<void> {
  const userId = currentUserFolder();
  if (!userId) return;
  try {
    const { index } = await load();
    for (const [key, list] of Object.entries(index.lists)) {
      if (!key.startsWith(`${userId}:`)) continue;
      index.lists[key] = list.flatMap((saved) => {
        if (saved.documentId !== documentId) return [saved];
        if (!document) return [];
        return [{ ...document, horseName: document.horseName || saved.horseName }];
      });
    }
    if (!document) await deleteCopy(scoped(userId, documentId));
    await writeIndex();
  } catch (error) {
    console.warn('Could not update saved horse documents', error);
  }
}

/** The path of the signed-in user's copy of a document, or null; a vanished file drops its entry. */
export async function getDocumentCopyPath(documentId: string): Promise<string | null> {
  const userId = currentUserFolder();
  if (!userId) return null;
  try {
    const { index, folder } = await load();
    const key = scoped(userId, documentId);
    const copy = index.files[key];
    if (!copy) return null;
    if (isOwnCopyPath(folder, copy.localPath) && (await exists(copy.localPath))) {
      copy.lastAccessedAt = Date.now();
      await writeIndex();
      return copy.localPath;
    }
    delete index.files[key];
    await writeIndex();
    return null;
  } catch {
    return null;
  }
}

export async function cleanupDocumentCache(): Promise<void> {
  await trim();
  await writeIndex();
}

export async function clearDocumentCache(): Promise<void> {
  const { index } = await load();
  for (const key of Object.keys(index.files)) await deleteCopy(key);
  index.lists = {};
  await writeIndex();
}

export async function getDocumentCacheStats(): Promise<{ totalSize: number; totalFiles: number }> {
  const { index } = await load();
  return { totalSize: totalSize(index), totalFiles: Object.keys(index.files).length };
}

/** Waits for the copy jobs started so far; for tests and the cache housekeeping. */
export const documentCopiesSettled = (): Promise<void> => chain;
