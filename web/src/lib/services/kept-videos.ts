// `keptVideos`: videos the user checked on this device and kept to analyse later. Each has a copy
// under "kept-videos" in the application data folder and a record in the offline database. Kept
// videos outlive sign-out but are only listed to the user who kept them.

import { BaseDirectory, copyFile, exists, mkdir, readDir, remove, stat } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import { getCurrentUserId } from '$lib/services/auth/state';
import type { Horse } from '$lib/services/horses';
import { Collections, offlineDb } from '$lib/services/offline-db';
import { videoExtension } from '$lib/services/video-queue';
import { timedId } from '$lib/utils/ids';

/** A finding of the on-device check, stored with the kept video. */
export interface KeptWarning {
  code: string;
  /** "error", "warning" or another value. */
  severity: string;
  params?: Record<string, string | number>;
}

export interface KeptVideo {
  id: string;
  ownerUserId: string;
  localVideoPath: string;
  fileSize: number;
  createdAt: number;
  horseId?: string;
  horseName?: string;
  warnings?: KeptWarning[];
  [field: string]: unknown;
}

export type KeptVideosListener = (videos: KeptVideo[]) => void;

export const KEPT_VIDEOS_DIR = 'kept-videos';
export const KEPT_ID_PREFIX = 'kv_';
export const KeptTexts = {
  noSession: 'Your session must be restored before keeping a video.',
} as const;

/** The horse's current name when the user still has it, else the name kept with the video. */
export const keptVideoHorseName = (video: KeptVideo, horses: readonly Horse[]): string =>
  horses.find((horse) => horse.horseId === video.horseId)?.name || video.horseName || '';

const COLLECTION = Collections.KEPT_VIDEOS;
const appData = { baseDir: BaseDirectory.AppData };
const fileNameOf = (path: string) => (path.split(/[/\\]/).pop() ?? path).toLowerCase();

class KeptVideos {
  #videos: KeptVideo[] = [];
  #listeners = new Set<KeptVideosListener>();

  async list(): Promise<KeptVideo[]> {
    const userId = getCurrentUserId();
    if (!userId) return [];
    try {
      const all = await offlineDb.getAll<KeptVideo>(COLLECTION);
      this.#videos = all
        .filter((video) => video.ownerUserId === userId)
        .sort((a, b) => b.createdAt - a.createdAt);
      return this.#videos;
    } catch (error) {
      console.error('[kept] Could not read kept videos:', error);
      return [];
    }
  }

  async get(id: string): Promise<KeptVideo | null> {
    const video = await offlineDb.getById<KeptVideo>(COLLECTION, id);
    const userId = getCurrentUserId();
    return video && userId && video.ownerUserId === userId ? video : null;
  }

  async keep(sourcePath: string, metadata: Record<string, unknown> = {}): Promise<KeptVideo> {
    const userId = getCurrentUserId();
    if (!userId) throw new Error(KeptTexts.noSession);
    const id = timedId(KEPT_ID_PREFIX);
    const fileName = `${id}.${videoExtension(sourcePath)}`;
    await mkdir(KEPT_VIDEOS_DIR, { ...appData, recursive: true });
    await copyFile(sourcePath, `${KEPT_VIDEOS_DIR}/${fileName}`, { toPathBaseDir: BaseDirectory.AppData });
    const copyPath = await join(await appDataDir(), KEPT_VIDEOS_DIR, fileName);
    const record: KeptVideo = {
      ...metadata,
      id,
      ownerUserId: userId,
      localVideoPath: copyPath,
      fileSize: 0,
      createdAt: Date.now(),
    };
    try {
      record.fileSize = (await stat(copyPath)).size;
      await offlineDb.upsert(COLLECTION, id, record);
    } catch (error) {
      await remove(copyPath).catch(() => {});
      throw error;
    }
    await this.#reload();
    return record;
  }

  async remove(id: string): Promise<void> {
    const video = await offlineDb.getById<KeptVideo>(COLLECTION, id);
    await offlineDb.remove(COLLECTION, id);
    if (video?.localVideoPath) {
      try {
        if (await exists(video.localVideoPath)) await remove(video.localVideoPath);
      } catch (error) {
        console.error('[kept] Could not delete the kept video file:', error);
      }
    }
    await this.#reload();
  }

  /** Deletes copies that no record of any user names; files not made here are left alone. */
  async pruneOrphanFiles(): Promise<void> {
    try {
      if (!(await exists(KEPT_VIDEOS_DIR, appData))) return;
      const records = await offlineDb.getAll<KeptVideo>(COLLECTION);
      const named = new Set(records.map((video) => fileNameOf(video.localVideoPath ?? '')));
      const dir = await join(await appDataDir(), KEPT_VIDEOS_DIR);
      for (const entry of await readDir(dir)) {
        const name = entry.name.toLowerCase();
        if (!entry.isFile || !name.startsWith(KEPT_ID_PREFIX) || named.has(name)) continue;
        await remove(await join(dir, entry.name));
      }
    } catch (error) {
      console.error('[kept] Could not prune kept video files:', error);
    }
  }

  subscribe(listener: KeptVideosListener): () => void {
    this.#listeners.add(listener);
    void this.#reload();
    return () => {
      this.#listeners.delete(listener);
    };
  }

  async #reload(): Promise<void> {
    const videos = await this.list();
    for (const listener of [...this.#listeners]) listener(videos);
  }
}

export const keptVideos = new KeptVideos();
