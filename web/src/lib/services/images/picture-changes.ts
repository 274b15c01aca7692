// Uploading and deleting a picture through the backend. Before either, whatever the interface
// remembers of the old picture goes: the cached answer, the local copy and, for an upload, the
// mark that the subject has none.

import { apiRequest } from '$lib/api/request';
import { advancedCache } from '$lib/services/cache';
import { removeLocalPicture } from './local-files';
import { clearMissing, markMissing } from './missing-images';
import type { PictureSubject } from './subjects';

/** The backend's answer to an upload; `uploadUrl` shows the new picture at once. */
export interface PictureUploadAnswer {
  message?: string;
  imagePath?: string;
  uploadUrl?: string;
  [field: string]: unknown;
}

async function forgetPicture(subject: PictureSubject, cacheKey: string): Promise<void> {
  await advancedCache.delete(cacheKey);
  if (subject.localPath !== null) await removeLocalPicture(subject.localPath);
}

export async function uploadPicture(
  subject: PictureSubject,
  cacheKey: string,
  file: Blob,
): Promise<PictureUploadAnswer> {
  await forgetPicture(subject, cacheKey);
  clearMissing(subject.key);
  const form = new FormData();
  form.append('file', file);
  const answer = await apiRequest<PictureUploadAnswer>(subject.apiPath, { method: 'POST', body: form });
  // A list read while the upload ran was answered from before it and may have marked the subject
  // as having no picture again.
  clearMissing(subject.key);
  return answer;
}

export async function deletePicture(subject: PictureSubject, cacheKey: string): Promise<unknown> {
  await forgetPicture(subject, cacheKey);
  const answer = await apiRequest(subject.apiPath, { method: 'DELETE' });
  markMissing(subject.key);
  return answer;
}
