// `syncService`: decides when queued work is sent. A flush replays the change queue, then the video
// upload queue, refreshes the offline copies and publishes counts and error texts for the offline
// banner and the retry buttons. Flushes run 2000 ms after start and after a sign-in when anything
// waits, when a video retry falls due, on reconnect, and on request.

import { toast } from 'svelte-sonner';
import { get } from 'svelte/store';
import { onAccountSwitchComplete } from '$lib/api/account-generation';
import { nativeApiRequest, nativeUploadAnalysisVideo } from '$lib/api/native-request';
import { t } from '$lib/i18n';
import { advancedCache, CacheKeys } from '$lib/services/cache';
import { connectivity } from '$lib/services/connectivity';
import { offlineDb } from '$lib/services/offline-db';
import { videoQueue, type VideoUploadItem } from '$lib/services/video-queue';
import { coreDataStore } from '$lib/services/core-data/core-data.svelte';
import { errorMessage } from './sync-errors';
import { syncQueue } from './sync-queue';
import type { QueuedChange, SyncResult } from './types';

export const START_FLUSH_DELAY_MS = 2000;
export const SHORTEST_RETRY_DELAY_MS = 1000;
export const SYNC_DISCARDED = 'SYNC_DISCARDED:';
export const VIDEO_ERROR = 'VIDEO: ';

const resultText = (result: SyncResult): string =>
  result.discarded ? `${SYNC_DISCARDED}${result.status ?? ''}` : (result.error ?? 'Unknown error');

// The queue id goes along as the idempotency key: a change whose answer was lost (the application
// stopped while the backend worked on it) is sent again at the next replay, and must land once.
const sendChange = (change: QueuedChange): Promise<unknown> =>
  nativeApiRequest(change.endpoint, { method: change.method, body: change.body, idempotencyKey: change.id });

export class SyncService {
  #pendingSyncCount = $state(0);
  #pendingVideoCount = $state(0);
  #failedVideoCount = $state(0);
  #nextVideoRetryAt = $state<number | null>(null);
  #queueSyncing = $state(false);
  #flushing = $state(false);
  #isUploadingVideos = $state(false);
  #lastSyncAt = $state<number | null>(null);
  #syncErrors = $state.raw<string[]>([]);

  #videoItems: VideoUploadItem[] = [];
  #timer: ReturnType<typeof setTimeout> | null = null;
  #flush: Promise<void> | null = null;
  #forcedFlush: Promise<void> | null = null;
  #subscriptions: (() => void)[] = [];
  // Until the first flush, waiting work is sent 2000 ms after it becomes known: the queues load
  // and the upload queue is activated for the user in no fixed order.
  #startFlushPending = true;

  get pendingSyncCount(): number {
    return this.#pendingSyncCount;
  }
  get pendingVideoCount(): number {
    return this.#pendingVideoCount;
  }
  get failedVideoCount(): number {
    return this.#failedVideoCount;
  }
  get nextVideoRetryAt(): number | null {
    return this.#nextVideoRetryAt;
  }
  get totalPendingCount(): number {
    return this.#pendingSyncCount + this.#pendingVideoCount + this.#failedVideoCount;
  }
  get isSyncing(): boolean {
    return this.#queueSyncing || this.#flushing;
  }
  get isUploadingVideos(): boolean {
    return this.#isUploadingVideos;
  }
  get isBusy(): boolean {
    return this.isSyncing || this.#isUploadingVideos;
  }
  get lastSyncAt(): number | null {
    return this.#lastSyncAt;
  }
  get syncErrors(): string[] {
    return this.#syncErrors;
  }
  get hasErrors(): boolean {
    return this.#syncErrors.length > 0;
  }

  async init(): Promise<void> {
    this.cleanup();
    this.#startFlushPending = true;
    this.#subscriptions.push(
      syncQueue.subscribe(() => {
        this.#pendingSyncCount = syncQueue.pendingCount;
        this.#queueSyncing = syncQueue.isSyncing;
        this.#armStartFlush();
      }),
      videoQueue.subscribe((items) => {
        this.#followVideos(items);
        this.#rescheduleVideoRetry();
      }),
      syncQueue.onSyncResults((results) => {
        const failed = results.filter((result) => !result.success);
        if (failed.length > 0) this.#syncErrors = failed.map(resultText);
      }),
      // After a sign-in the waiting work of that account is sent as at start, by itself; what
      // another account queued is neither counted nor sent.
      onAccountSwitchComplete(() => {
        this.#pendingSyncCount = syncQueue.pendingCount;
        this.#startFlushPending = true;
        this.#armStartFlush();
      }),
    );

    const [changes, videos] = await Promise.allSettled([syncQueue.init(), videoQueue.init()]);
    if (changes.status === 'rejected') console.error('Failed to load sync queue:', changes.reason);
    this.#pendingSyncCount = syncQueue.pendingCount;
    if (videos.status === 'rejected') {
      this.#appendError(`${VIDEO_ERROR}failed to initialize video uploads: ${errorMessage(videos.reason)}`);
      return;
    }
    this.#followVideos(await videoQueue.getQueue());
    this.#rescheduleVideoRetry();
  }

  #followVideos(items: VideoUploadItem[]): void {
    this.#videoItems = items;
    this.#pendingVideoCount = items.filter((i) =>
      ['queued', 'retry_wait', 'uploading'].includes(i.status),
    ).length;
    this.#failedVideoCount = items.filter((i) => i.status === 'failed_permanent').length;
    // A new analysis's video is sent at once beside any flush, in the state "uploading": it is
    // being sent as well, not waiting.
    this.#isUploadingVideos = videoQueue.isUploading || items.some((i) => i.status === 'uploading');
  }

  #appendError(text: string): void {
    this.#syncErrors = [...this.#syncErrors, text];
  }

  #setTimer(delay: number): void {
    if (this.#timer !== null) clearTimeout(this.#timer);
    this.#timer = setTimeout(() => {
      this.#timer = null;
      void this.triggerSync();
    }, delay);
  }

  #clearTimer(): void {
    if (this.#timer !== null) clearTimeout(this.#timer);
    this.#timer = null;
  }

  #startFlushDue(): boolean {
    return (
      this.#startFlushPending &&
      connectivity.isOnline &&
      (this.#pendingSyncCount > 0 || this.#videoItems.some((item) => item.status === 'queued'))
    );
  }

  #armStartFlush(): void {
    if (this.#startFlushDue()) this.#setTimer(START_FLUSH_DELAY_MS);
  }

  #rescheduleVideoRetry(): void {
    this.#clearTimer();
    const due = this.#videoItems
      .filter((item) => item.status === 'retry_wait' && Number.isFinite(item.nextAttemptAt))
      .map((item) => item.nextAttemptAt as number);
    this.#nextVideoRetryAt = due.length > 0 ? Math.min(...due) : null;
    if (this.#startFlushDue()) {
      this.#setTimer(START_FLUSH_DELAY_MS);
      return;
    }
    if (connectivity.isOnline && this.#nextVideoRetryAt !== null) {
      this.#setTimer(Math.max(SHORTEST_RETRY_DELAY_MS, this.#nextVideoRetryAt - Date.now()));
    }
  }

  /**
   * Flushes the queues. A flush asked for while one runs is dropped, except a forced one ("Try
   * sending now"): it runs once the running flush ends, so that the videos waiting for a retry are
   * still sent at once.
   */
  triggerSync(force = false): Promise<void> {
    if (!connectivity.isOnline) return Promise.resolve();
    if (this.#flush) {
      if (!force) return Promise.resolve();
      const again = () => {
        this.#forcedFlush = null;
        return this.triggerSync(true);
      };
      this.#forcedFlush ??= this.#flush.then(again, again);
      return this.#forcedFlush;
    }
    this.#flush = this.#runFlush(force).finally(() => (this.#flush = null));
    return this.#flush;
  }

  async #runFlush(force: boolean): Promise<void> {
    this.#startFlushPending = false;
    this.#syncErrors = [];
    this.#flushing = true;
    try {
      await syncQueue.processQueue(sendChange);
      const videos = await videoQueue.processQueue((item) => nativeUploadAnalysisVideo(item), { force });
      if (videos.errors.length > 0) {
        this.#syncErrors = [...this.#syncErrors, ...videos.errors.map((text) => `${VIDEO_ERROR}${text}`)];
      }
      if (videos.uploaded > 0) toast.success(get(t)('analysis.queuedUploadSent'));
      await this.refreshLocalData();
      this.#lastSyncAt = Date.now();
    } catch (error) {
      this.#appendError(errorMessage(error));
    } finally {
      this.#flushing = false;
      try {
        this.#followVideos(await videoQueue.getQueue());
        this.#rescheduleVideoRetry();
      } catch (error) {
        this.#appendError(`${VIDEO_ERROR}failed to schedule video retry: ${errorMessage(error)}`);
      }
    }
  }

  /** Revalidates the core lists and stores each horse's diary; never fails the flush. */
  async refreshLocalData(): Promise<void> {
    if (!connectivity.isOnline) return;
    try {
      await coreDataStore.refresh(['horses', 'analyses'], true);
      await advancedCache.delete(CacheKeys.HORSES);
      for (const horse of coreDataStore.horses) {
        try {
          const entries = await nativeApiRequest<unknown>(
            `/horses/${encodeURIComponent(horse.horseId)}/diaries`,
          );
          if (!Array.isArray(entries)) continue;
          const byId: Record<string, object> = {};
          for (const entry of entries as Record<string, unknown>[]) {
            const diaryId = String(entry.diaryId);
            byId[diaryId] = { ...entry, id: diaryId, updatedAt: entry.updatedAt ?? entry.createdAt };
          }
          await offlineDb.upsertMany('diaries', byId);
        } catch (error) {
          console.error(`Failed to refresh diaries for horse ${horse.horseId}:`, error);
        }
      }
    } catch (error) {
      console.error('Failed to refresh local data:', error);
    }
  }

  dismissErrors(): void {
    this.#syncErrors = [];
  }

  discardFailedVideos(): Promise<void> {
    return videoQueue.removePermanentFailures();
  }

  /** Ends every subscription and the timer. */
  cleanup(): void {
    for (const unsubscribe of this.#subscriptions) unsubscribe();
    this.#subscriptions = [];
    this.#clearTimer();
  }
}

export const syncService = new SyncService();
