// `videoQueue`: every analysis video that has not reached the backend yet, for the signed-in user,
// kept as a record in the offline database and a private copy of the file until it is sent.
// Transient failures come back after a growing delay; permanent ones wait for the user.

import { assertSameAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { BaseDirectory, copyFile, exists, mkdir, stat } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import { registerAccountReset, registerUploadQueueActivation } from '$lib/services/auth/account-reset';
import { offlineDb } from '$lib/services/offline-db';
import { isFileSafeId, timedId } from '$lib/utils/ids';
import { videoExtension, writeBrowserFileToAppData } from './browser-file';
import { calculateVideoRetryAt, classifyVideoUploadError } from './classify';
import { loadAndRecover, migrateLegacyQueueFile, pruneOrphanedCopies, removeCopy } from './recovery';
import {
  itemGone,
  OFFLINE_DATA_DIR,
  QueueTexts,
  VIDEO_UPLOADS,
  VIDEOS_DIR,
  type ProcessQueueResult,
  type VideoUploader,
  type VideoUploadItem,
  type VideoUploadStatus,
} from './types';

export interface EnqueueOptions {
  horseId: string;
  horseName?: string;
  direction: string;
  gait: string;
  fps?: number;
  fileName?: string;
  clientUploadId?: string;
  initialStatus?: VideoUploadStatus;
}

export type VideoQueueListener = (items: VideoUploadItem[]) => void;

type ItemChanges = { [K in keyof VideoUploadItem]?: VideoUploadItem[K] | undefined };

const appData = { baseDir: BaseDirectory.AppData };
const UPLOADED_CLEANUP_FAILED = 'Uploaded video metadata was removed but local cleanup failed:';

const copyOf = (item: VideoUploadItem): VideoUploadItem => ({ ...item });

export class VideoQueue {
  #items: VideoUploadItem[] = [];
  #activeUserId: string | null = null;
  #flushing = false;
  #started = false;
  #starting: Promise<void> | null = null;
  #activation: Promise<void> | null = null;
  #videosDir = '';
  #listeners = new Set<VideoQueueListener>();

  get pendingCount(): number {
    return this.#items.filter((i) => ['queued', 'retry_wait', 'uploading'].includes(i.status)).length;
  }

  get permanentFailureCount(): number {
    return this.#items.filter((i) => i.status === 'failed_permanent').length;
  }

  get nextRetryAt(): number | null {
    const times = this.#items
      .filter((i) => i.status === 'retry_wait' && Number.isFinite(i.nextAttemptAt))
      .map((i) => i.nextAttemptAt as number);
    return times.length > 0 ? Math.min(...times) : null;
  }

  get isUploading(): boolean {
    return this.#flushing;
  }

  get totalPendingSize(): number {
    return this.#items.reduce((sum, item) => sum + item.fileSize, 0);
  }

  get activeUserId(): string | null {
    return this.#activeUserId;
  }

  init(): Promise<void> {
    if (this.#started) return Promise.resolve();
    this.#starting ??= this.#start().catch((error: unknown) => {
      this.#starting = null;
      throw error;
    });
    return this.#starting;
  }

  async #start(): Promise<void> {
    this.#videosDir = await join(await appDataDir(), VIDEOS_DIR);
    for (const dir of [OFFLINE_DATA_DIR, VIDEOS_DIR]) {
      if (!(await exists(dir, appData))) await mkdir(dir, { ...appData, recursive: true });
    }
    await offlineDb.init();
    this.#started = true;
    this.#notify();
  }

  async activateForUser(userId: string, options: { claimUnownedLegacyItems?: boolean } = {}): Promise<void> {
    const user = userId.trim();
    if (user === '') throw new Error(QueueTexts.noUser);
    // A sign-out during the activation suspends the queue; the user must not become active after it.
    const generation = getAccountGeneration();
    await this.init();
    while (this.#activation) await this.#activation.catch(() => {});
    if (this.#activeUserId === user) return;
    const activation = this.#activate(user, options.claimUnownedLegacyItems === true, generation);
    this.#activation = activation;
    try {
      await activation;
    } finally {
      if (this.#activation === activation) this.#activation = null;
    }
  }

  async #activate(userId: string, claim: boolean, generation: number): Promise<void> {
    await migrateLegacyQueueFile(userId, claim);
    const items = await loadAndRecover(userId, claim);
    assertSameAccountGeneration(generation);
    this.#items = items;
    this.#activeUserId = userId;
    await pruneOrphanedCopies(this.#videosDir, this.#items);
    this.#notify();
  }

  /** Forgets the active user and the items in memory; records and copies stay. */
  suspend(): void {
    this.#activeUserId = null;
    this.#items = [];
    this.#notify();
  }

  #requireUser(): string {
    if (!this.#activeUserId) throw new Error(QueueTexts.unavailable);
    return this.#activeUserId;
  }

  #find(id: string): VideoUploadItem | undefined {
    return this.#items.find((item) => item.id === id);
  }

  async #insert(item: VideoUploadItem): Promise<void> {
    const stamped = { ...item, ownerUserId: this.#requireUser() };
    await offlineDb.upsert(VIDEO_UPLOADS, stamped.id, stamped);
    this.#items = [...this.#items.filter((i) => i.id !== stamped.id), stamped].sort(
      (a, b) => a.createdAt - b.createdAt,
    );
    this.#notify();
  }

  async #update(id: string, changes: ItemChanges): Promise<VideoUploadItem> {
    const current = this.#find(id);
    if (!current) throw new Error(itemGone(id));
    const merged: VideoUploadItem = { ...current, ...changes };
    for (const key of Object.keys(merged) as (keyof VideoUploadItem)[]) {
      if (merged[key] === undefined) delete merged[key];
    }
    await offlineDb.upsert(VIDEO_UPLOADS, id, merged);
    this.#items = this.#items.map((item) => (item.id === id ? merged : item));
    this.#notify();
    return merged;
  }

  async #removeRecord(id: string): Promise<VideoUploadItem | undefined> {
    const item = this.#find(id);
    if (!item) return undefined;
    await offlineDb.remove(VIDEO_UPLOADS, id);
    this.#items = this.#items.filter((i) => i.id !== id);
    this.#notify();
    return item;
  }

  #newItem(id: string, copyPath: string, copyName: string, size: number, options: EnqueueOptions) {
    const now = Date.now();
    const item: VideoUploadItem = {
      id,
      ownerUserId: this.#requireUser(),
      horseId: options.horseId,
      direction: options.direction,
      gait: options.gait,
      localVideoPath: copyPath,
      fileName: copyName,
      fileSize: size,
      createdAt: now,
      status: options.initialStatus ?? 'queued',
      retries: 0,
    };
    if (options.horseName !== undefined) item.horseName = options.horseName;
    if (options.fps !== undefined) item.fps = options.fps;
    if (item.status === 'uploading') item.lastAttemptAt = now;
    return item;
  }

  // A copy whose record cannot be written is deleted, so nothing is left behind either way.
  async #insertOrDiscard(item: VideoUploadItem): Promise<VideoUploadItem> {
    try {
      await this.#insert(item);
    } catch (error) {
      await removeCopy(item.localVideoPath, 'Failed to remove a queued video copy:');
      throw error;
    }
    return copyOf(item);
  }

  async enqueueVideoPath(sourcePath: string, options: EnqueueOptions): Promise<VideoUploadItem> {
    await this.init();
    this.#requireUser();
    const id = options.clientUploadId || timedId('vq_');
    if (!isFileSafeId(id)) throw new Error(`Upload id ${id} cannot name a file.`);
    const name = options.fileName || sourcePath.split(/[/\\]/).pop() || `${id}.mp4`;
    const copyName = `${id}.${videoExtension(name)}`;
    const copyPath = await join(this.#videosDir, copyName);
    let size: number;
    try {
      await copyFile(sourcePath, `${VIDEOS_DIR}/${copyName}`, { toPathBaseDir: BaseDirectory.AppData });
      size = (await stat(copyPath)).size;
    } catch (error) {
      await removeCopy(copyPath, 'Failed to remove a partial video copy:');
      throw error;
    }
    return this.#insertOrDiscard(this.#newItem(id, copyPath, copyName, size, options));
  }

  async enqueueVideo(
    file: Blob & { name: string },
    options: Omit<EnqueueOptions, 'fileName' | 'clientUploadId' | 'initialStatus'>,
  ) {
    await this.init();
    this.#requireUser();
    const id = timedId('vq_');
    const copyName = `${id}.${videoExtension(file.name)}`;
    await writeBrowserFileToAppData(file, `${VIDEOS_DIR}/${copyName}`);
    const copyPath = await join(this.#videosDir, copyName);
    return this.#insertOrDiscard(this.#newItem(id, copyPath, copyName, file.size, options));
  }

  async #completeUpload(id: string): Promise<void> {
    const item = await this.#removeRecord(id);
    if (item) await removeCopy(item.localVideoPath, UPLOADED_CLEANUP_FAILED);
  }

  async uploadItemNow<T>(id: string, uploader: VideoUploader<T>): Promise<T> {
    await this.init();
    const item = this.#find(id);
    if (!item) throw new Error(QueueTexts.notFound);
    let answer: T;
    try {
      answer = await uploader(copyOf(item));
    } catch (error) {
      await this.recordFailure(id, error);
      throw error;
    }
    await this.#completeUpload(id);
    return answer;
  }

  #failureChanges(item: VideoUploadItem, error: unknown): ItemChanges {
    const now = Date.now();
    const failure = classifyVideoUploadError(error);
    const retries = item.retries + 1;
    const changes: ItemChanges = {
      retries,
      lastAttemptAt: now,
      lastError: failure.message,
      failureKind: failure.kind,
    };
    if (failure.kind === 'permanent')
      return { ...changes, status: 'failed_permanent', nextAttemptAt: undefined };
    return {
      ...changes,
      status: 'retry_wait',
      nextAttemptAt: calculateVideoRetryAt(retries, now, failure.retryAfterMs),
    };
  }

  async recordFailure(id: string, error: unknown): Promise<void> {
    const item = this.#find(id);
    if (item) await this.#update(id, this.#failureChanges(item, error));
  }

  async trackExistingVideo(item: VideoUploadItem, error?: unknown): Promise<void> {
    await this.init();
    if (this.#find(item.id)) return;
    const cause = error ?? new Error(item.lastError ?? QueueTexts.unknownError);
    const tracked: VideoUploadItem = { ...item, ...this.#failureChanges(item, cause) };
    if (tracked.nextAttemptAt === undefined) delete tracked.nextAttemptAt;
    await this.#insert(tracked);
  }

  async processQueue(
    uploader: VideoUploader,
    options: { force?: boolean } = {},
  ): Promise<ProcessQueueResult> {
    await this.init();
    const result: ProcessQueueResult = {
      uploaded: 0,
      retryScheduled: 0,
      permanentlyFailed: 0,
      errors: [],
      nextRetryAt: this.nextRetryAt,
    };
    if (this.#flushing || !this.#activeUserId) return result;
    const now = Date.now();
    const due = this.#items.filter(
      (item) =>
        item.status === 'queued' ||
        (item.status === 'retry_wait' && (options.force === true || (item.nextAttemptAt ?? 0) <= now)),
    );
    if (due.length === 0) return result;

    this.#flushing = true;
    this.#notify();
    try {
      for (const { id } of due) {
        const sending = await this.#update(id, {
          status: 'uploading',
          lastAttemptAt: Date.now(),
          nextAttemptAt: undefined,
          lastError: undefined,
          failureKind: undefined,
        });
        try {
          await uploader(copyOf(sending));
        } catch (error) {
          const changes = this.#failureChanges(sending, error);
          result.errors.push(changes.lastError ?? '');
          await this.#update(id, changes);
          if (changes.status === 'failed_permanent') {
            result.permanentlyFailed += 1;
            continue;
          }
          result.retryScheduled += 1;
          break;
        }
        result.uploaded += 1;
        await this.#completeUpload(id);
      }
    } finally {
      this.#flushing = false;
      result.nextRetryAt = this.nextRetryAt;
      this.#notify();
    }
    return result;
  }

  /** Sends an item again at the next flush; one that is being sent right now is left alone. */
  async retryItem(id: string): Promise<void> {
    const item = this.#find(id);
    if (!item || item.status === 'uploading') return;
    await this.#update(id, {
      status: 'queued',
      nextAttemptAt: undefined,
      lastError: undefined,
      failureKind: undefined,
    });
  }

  async removeItem(id: string): Promise<void> {
    const item = await this.#removeRecord(id);
    if (item) await removeCopy(item.localVideoPath, 'Failed to remove discarded queued video:');
  }

  async removePermanentFailures(): Promise<void> {
    for (const item of this.#items.filter((i) => i.status === 'failed_permanent'))
      await this.removeItem(item.id);
  }

  async clearQueue(): Promise<void> {
    const items = this.#items;
    for (const item of items) await offlineDb.remove(VIDEO_UPLOADS, item.id);
    this.#items = [];
    this.#notify();
    for (const item of items) {
      await removeCopy(item.localVideoPath, 'Failed to remove video while clearing the upload queue:');
    }
    await pruneOrphanedCopies(this.#videosDir, []);
  }

  async getQueue(): Promise<VideoUploadItem[]> {
    await this.init();
    return this.#items.map(copyOf);
  }

  subscribe(listener: VideoQueueListener): () => void {
    this.#listeners.add(listener);
    if (this.#started) this.#call(listener);
    return () => this.#listeners.delete(listener);
  }

  #call(listener: VideoQueueListener): void {
    try {
      listener(this.#items.map(copyOf));
    } catch (error) {
      console.error('Video queue listener error:', error);
    }
  }

  #notify(): void {
    for (const listener of [...this.#listeners]) this.#call(listener);
  }
}

export const videoQueue = new VideoQueue();

registerAccountReset('video upload queue', () => videoQueue.suspend());
registerUploadQueueActivation((userId, claim) =>
  videoQueue.activateForUser(userId, { claimUnownedLegacyItems: claim }),
);
