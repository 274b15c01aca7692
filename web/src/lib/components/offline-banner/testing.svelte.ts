// For tests: a sync state and a connectivity monitor whose members the test sets, re-rendering
// the banner as the real ones do.

import { vi } from 'vitest';
import type { ConnectionProblem, ConnectivityMonitor } from '$lib/services/connectivity';

export class FakeSyncState {
  totalPendingCount = $state(0);
  isBusy = $state(false);
  isUploadingVideos = $state(false);
  failedVideoCount = $state(0);
  pendingVideoCount = $state(0);
  nextVideoRetryAt = $state<number | null>(null);
  syncErrors = $state<string[]>([]);
  triggerSync = vi.fn(() => Promise.resolve());
  discardFailedVideos = vi.fn(() => Promise.resolve());
  dismissErrors = vi.fn(() => {
    this.syncErrors = [];
  });

  get hasErrors(): boolean {
    return this.syncErrors.length > 0;
  }
}

export class FakeMonitor implements Pick<ConnectivityMonitor, 'isOnline' | 'problem' | 'isChecking'> {
  isOnline = $state(true);
  problem = $state<ConnectionProblem | null>(null);
  isChecking = $state(false);
  checkConnection = vi.fn(() => Promise.resolve());
  onReconnect = () => () => {};
}
