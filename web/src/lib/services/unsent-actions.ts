// What the lists and the busy dialog do with unsent videos, with what the user is told.

import { get } from 'svelte/store';
import { toast } from 'svelte-sonner';
import { t } from '$lib/i18n';
import { connectivity } from '$lib/services/connectivity';
import { notifyFailure } from '$lib/services/failure-report';
import { syncService } from '$lib/services/sync';
import { revalidateResources } from '$lib/utils/change-signals.svelte';

/**
 * "Try sending now": the connection is checked first, so that a stale offline state does not keep
 * the queue from being sent, then the upload queue is sent at once, retry waits included.
 */
export async function sendUnsentNow(): Promise<void> {
  await connectivity.checkConnection();
  await syncService.triggerSync(true);
}

/** Runs a discard and says how it went; answers whether it succeeded. */
export async function deleteUnsentWithNotice(discard: () => Promise<void>): Promise<boolean> {
  try {
    await discard();
    revalidateResources('analyses');
    toast.success(get(t)('analysisBusy.deleted'));
    return true;
  } catch (error) {
    notifyFailure(get(t)('deleteAnalysisDialog.error'), {
      log: 'Failed to delete the unsent video:',
      cause: error,
    });
    return false;
  }
}
