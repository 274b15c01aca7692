// What activation does with the stored queue: takes over the queue file of an older layout, loads
// and repairs the user's records, drops other accounts' records with their copies, and removes
// copies that no record names any more (left by a stop in the middle of queueing).

import { BaseDirectory, exists, readDir, readTextFile, remove } from '$lib/native/fs';
import { join } from '$lib/native/path';
import { offlineDb } from '$lib/services/offline-db';
import { normaliseStoredItem } from './normalise';
import { LEGACY_QUEUE_FILE, QueueTexts, VIDEO_UPLOADS, type VideoUploadItem } from './types';

const appData = { baseDir: BaseDirectory.AppData };

export async function removeCopy(path: unknown, failureText: string): Promise<void> {
  if (typeof path !== 'string' || path === '') return;
  try {
    if (await exists(path)) await remove(path);
  } catch (error) {
    console.error(failureText, error);
  }
}

export async function migrateLegacyQueueFile(userId: string, claim: boolean): Promise<void> {
  if (!(await exists(LEGACY_QUEUE_FILE, appData))) return;
  if (!claim) {
    try {
      await remove(LEGACY_QUEUE_FILE, appData);
    } catch (error) {
      console.error('Failed to discard an unowned legacy video queue:', error);
    }
    return;
  }
  try {
    const stored = JSON.parse(await readTextFile(LEGACY_QUEUE_FILE, appData)) as unknown;
    if (!Array.isArray(stored)) throw new Error(QueueTexts.legacyNotArray);
    const byId: Record<string, VideoUploadItem> = {};
    for (const raw of stored) {
      const item = normaliseStoredItem(raw, userId, Date.now());
      if (item) byId[item.id] = { ...item, ownerUserId: userId };
    }
    await offlineDb.upsertMany(VIDEO_UPLOADS, byId);
    await remove(LEGACY_QUEUE_FILE, appData);
    console.info(`Migrated ${Object.keys(byId).length} video upload(s) from JSON to SQLite.`);
  } catch (error) {
    console.error('Failed to migrate the legacy video upload queue:', error);
  }
}

/** Loads the user's records, repaired, oldest first; writes back what changed, drops the rest. */
export async function loadAndRecover(userId: string, claim: boolean): Promise<VideoUploadItem[]> {
  const now = Date.now();
  const records = await offlineDb.getAll<Record<string, unknown>>(VIDEO_UPLOADS);
  const kept: VideoUploadItem[] = [];
  const changed: Record<string, VideoUploadItem> = {};
  const removed: string[] = [];

  for (const record of records) {
    const owner = typeof record.ownerUserId === 'string' ? record.ownerUserId : '';
    if (owner === '' && !claim) {
      await removeCopy(record.localVideoPath, 'Failed to remove an unowned queued video:');
      if (typeof record.id === 'string') removed.push(record.id);
      continue;
    }
    if (owner !== '' && owner !== userId) {
      await removeCopy(record.localVideoPath, 'Failed to remove a queued video owned by another account:');
      if (typeof record.id === 'string') removed.push(record.id);
      continue;
    }
    const item = normaliseStoredItem(record, userId, now);
    if (!item) {
      if (typeof record.id === 'string') removed.push(record.id);
      continue;
    }
    if (!(await exists(item.localVideoPath))) {
      item.status = 'failed_permanent';
      item.failureKind = 'missing_file';
      delete item.nextAttemptAt;
      item.lastError = QueueTexts.missingFile;
    }
    kept.push(item);
    if (JSON.stringify(item) !== JSON.stringify(record)) changed[item.id] = item;
  }

  if (Object.keys(changed).length > 0) await offlineDb.upsertMany(VIDEO_UPLOADS, changed);
  for (const id of removed) await offlineDb.remove(VIDEO_UPLOADS, id);
  return kept.sort((a, b) => a.createdAt - b.createdAt);
}

/** Deletes queued-video files in the folder that no item of the active user names. */
export async function pruneOrphanedCopies(videosDir: string, items: VideoUploadItem[]): Promise<void> {
  const named = new Set(items.map((item) => item.localVideoPath.toLowerCase()));
  try {
    for (const entry of await readDir(videosDir)) {
      const name = entry.name.toLowerCase();
      if (!entry.isFile || !(name.startsWith('vq_') || name.startsWith('upload_'))) continue;
      const path = await join(videosDir, entry.name);
      if (!named.has(path.toLowerCase())) await remove(path);
    }
  } catch (error) {
    console.error('Failed to prune orphaned queued videos:', error);
  }
}
