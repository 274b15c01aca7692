// For tests: the upload queue and the offline database loaded afresh (both are one instance per
// page), over a fake device.

import { vi } from 'vitest';
import { FAKE_BASE_DIRS } from '$lib/native/testing';
import type { VideoUploadItem } from './types';

export const VIDEOS = `${FAKE_BASE_DIRS.AppData}/offline-data/videos`;

export async function freshQueue() {
  vi.resetModules();
  const [queue, db, accountReset, generation] = await Promise.all([
    import('./video-queue'),
    import('$lib/services/offline-db'),
    import('$lib/services/auth/account-reset'),
    import('$lib/api/account-generation'),
  ]);
  return { ...queue, offlineDb: db.offlineDb, ...accountReset, ...generation };
}

export function storedItem(fields: Partial<VideoUploadItem> & { id: string }): VideoUploadItem {
  return {
    ownerUserId: 'user-1',
    horseId: 'h1',
    direction: 'unknown',
    gait: 'walk',
    localVideoPath: `${VIDEOS}/${fields.id}.mp4`,
    fileName: `${fields.id}.mp4`,
    fileSize: 100,
    createdAt: 1,
    status: 'queued',
    retries: 0,
    ...fields,
  };
}
