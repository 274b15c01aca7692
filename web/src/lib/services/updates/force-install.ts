// The force-update dialog's one action: install the newest release and relaunch on it. There is no
// progress to show on that road; a failure is reported so that blocked installations are seen.

import { reportClientError } from '$lib/services/error-reporter';
import { relaunch } from '$lib/native/process';
import { check } from '$lib/native/updater';

/**
 * Downloads, verifies and installs the published release and relaunches. Answers when there was
 * nothing to install, or when the installation failed (reported with the source "force-update").
 */
export async function installRequiredUpdate(): Promise<void> {
  try {
    const update = await check();
    if (!update) return;
    await update.downloadAndInstall();
    await relaunch();
  } catch (error) {
    const message = error instanceof Error ? error.message : String(error);
    void reportClientError(`Force update: desktop install failed: ${message}`, { source: 'force-update' });
  }
}
