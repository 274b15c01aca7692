// The documents of the user's horses on the backend: lists (kept for offline use), upload, edit,
// delete, a new reading by the AI, the dates found inside, and opening a document.

import { getAccountGeneration, assertSameAccountGeneration } from '$lib/api/account-generation';
import { API_BASE_URL } from '$lib/config';
import { openPath, openUrl } from '$lib/native/opener';
import { ApiClientError } from '$lib/api/errors';
import { apiRequest } from '$lib/api/request';
import { advancedCache, CacheTags, registerCachePartition } from '$lib/services/cache';
import { BLOB_STORAGE_HOST_SUFFIX } from '$lib/services/cache/download';
import { isSilentApiError } from '$lib/services/connectivity';
import {
  cleanupDocumentCache,
  clearDocumentCache,
  getDocumentCacheStats,
  getDocumentCopyPath,
  getSavedDocumentList,
  saveDocumentList,
  updateSavedDocument,
} from './copies';
import {
  ALL_DOCUMENTS_LIST_KEY,
  type DocumentIndexAnswer,
  type HorseDocument,
  type HorseDocumentChanges,
  type HorseDocumentDate,
} from './types';

export const DOCUMENT_LINK_REFUSED = 'The download link does not point to the file storage';

const segment = encodeURIComponent;

const dropCalendarCache = (): Promise<void> => advancedCache.clear(CacheTags.DIARY_CALENDAR);

export async function getHorseDocumentUrl(documentId: string): Promise<string> {
  const { url } = await apiRequest<{ url: string }>(`/horse-documents/${segment(documentId)}/url`);
  return url;
}

// A list answer is saved for offline use in the background. A failure falls back to the saved list
// unless it is one the caller must see (the account changed, or the backend refused or lacks it).
async function readList(listKey: string, path: string): Promise<HorseDocument[]> {
  const generation = getAccountGeneration();
  try {
    const list = await apiRequest<HorseDocument[]>(path);
    assertSameAccountGeneration(generation);
    void saveDocumentList(listKey, list, getHorseDocumentUrl);
    return list;
  } catch (error) {
    if (isSilentApiError(error)) throw error;
    const saved = await getSavedDocumentList(listKey);
    assertSameAccountGeneration(generation);
    if (saved) return saved;
    throw error;
  }
}

export const getHorseDocuments = (horseId: string): Promise<HorseDocument[]> =>
  readList(horseId, `/horses/${segment(horseId)}/documents`);

export const getAllHorseDocuments = (): Promise<HorseDocument[]> =>
  readList(ALL_DOCUMENTS_LIST_KEY, '/documents');

export async function uploadHorseDocument(
  horseId: string,
  file: File,
  readWithAi = true,
): Promise<DocumentIndexAnswer> {
  const form = new FormData();
  form.append('file', file, file.name);
  form.append('aiRead', readWithAi ? 'true' : 'false');
  const answer = await apiRequest<DocumentIndexAnswer>(`/horses/${segment(horseId)}/documents`, {
    method: 'POST',
    body: form,
  });
  await dropCalendarCache();
  return answer;
}

/**
 * The document the backend already holds when an upload is refused as the same file again (status
 * 409 with the stored `document` in its body); null for any other failure. A caller shows that
 * document instead of an error: the file is there, only not a second time.
 */
export function alreadyStoredDocument(error: unknown): HorseDocument | null {
  if (!(error instanceof ApiClientError) || error.status !== 409) return null;
  const body = error.body;
  const document =
    typeof body === 'object' && body !== null ? (body as { document?: unknown }).document : null;
  return typeof document === 'object' &&
    document !== null &&
    typeof (document as HorseDocument).documentId === 'string'
    ? (document as HorseDocument)
    : null;
}

export async function updateHorseDocument(
  documentId: string,
  changes: HorseDocumentChanges,
): Promise<HorseDocument> {
  const document = await apiRequest<HorseDocument>(`/horse-documents/${segment(documentId)}`, {
    method: 'PATCH',
    body: changes,
  });
  void updateSavedDocument(documentId, document);
  await dropCalendarCache();
  return document;
}

export async function deleteHorseDocument(documentId: string): Promise<void> {
  await apiRequest(`/horse-documents/${segment(documentId)}`, { method: 'DELETE' });
  void updateSavedDocument(documentId, null);
  await dropCalendarCache();
}

export async function reindexHorseDocument(documentId: string): Promise<DocumentIndexAnswer> {
  const answer = await apiRequest<DocumentIndexAnswer>(`/horse-documents/${segment(documentId)}/reindex`, {
    method: 'POST',
  });
  await dropCalendarCache();
  return answer;
}

export async function resolveDocumentDate(
  dateId: string,
  action: 'added' | 'linked' | 'dismissed' | 'pending',
  diaryId?: string,
): Promise<HorseDocumentDate> {
  const body: Record<string, string> = { action };
  if (diaryId) body.diaryId = diaryId;
  const date = await apiRequest<HorseDocumentDate>(`/horse-document-dates/${segment(dateId)}/resolve`, {
    method: 'POST',
    body,
  });
  await dropCalendarCache();
  return date;
}

/**
 * True for a link the system may be handed: https on the blob storage, or the backend's own file
 * addresses (the stand-in serves the files itself in development).
 */
export function isDocumentDownloadUrl(url: string): boolean {
  let parsed: URL;
  let api: URL;
  try {
    parsed = new URL(url);
    api = new URL(API_BASE_URL);
  } catch {
    return false;
  }
  if (parsed.username || parsed.password) return false;
  if (parsed.protocol === 'https:' && parsed.hostname.endsWith(BLOB_STORAGE_HOST_SUFFIX)) return true;
  return parsed.origin === api.origin && parsed.pathname.startsWith(`${api.pathname}/files/`);
}

/** Opens the local copy when there is one, else the download link, with the system's handler. */
export async function openHorseDocument(documentId: string): Promise<void> {
  const copy = await getDocumentCopyPath(documentId);
  if (copy) {
    try {
      await openPath(copy);
      return;
    } catch (error) {
      console.debug('Opening the offline copy failed, using the online link', error);
    }
  }
  const url = await getHorseDocumentUrl(documentId);
  if (!isDocumentDownloadUrl(url)) throw new Error(DOCUMENT_LINK_REFUSED);
  await openUrl(url);
}

registerCachePartition('documents', {
  cleanup: cleanupDocumentCache,
  clearAll: clearDocumentCache,
  diskSize: async () => (await getDocumentCacheStats()).totalSize,
});
