// FIXME: a stand-in with idle values until the sync service arrives; the real service replaces
// this file under the same name.

class SyncService {
  readonly pendingSyncCount = 0;
  readonly pendingVideoCount = 0;
  readonly failedVideoCount = 0;
  readonly nextVideoRetryAt: number | null = null;
  readonly totalPendingCount = 0;
  readonly isSyncing = false;
  readonly isUploadingVideos = false;
  readonly isBusy = false;
  readonly lastSyncAt: number | null = null;
  readonly syncErrors: string[] = [];
  readonly hasErrors = false;

  init(): Promise<void> {
    return Promise.resolve();
  }
  triggerSync(_force = false): Promise<void> {
    return Promise.resolve();
  }
  refreshLocalData(): Promise<void> {
    return Promise.resolve();
  }
  dismissErrors(): void {}
  discardFailedVideos(): Promise<void> {
    return Promise.resolve();
  }
  cleanup(): void {}
}

export const syncService = new SyncService();
