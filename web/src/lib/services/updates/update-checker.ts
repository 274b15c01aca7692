// The update checker: asks the self-updater at start and every hour whether a newer release is
// published, offers it in a toast, and installs it with its progress in that toast. Checks fail
// quietly into the console; an installation that fails says so in the toast.

import { toast } from 'svelte-sonner';
import { get } from 'svelte/store';
import { t, type TranslationParams } from '$lib/i18n';
import { hasNativeBridge } from '$lib/native/core';
import { relaunch } from '$lib/native/process';
import { check, type DownloadEvent, type Update } from '$lib/native/updater';

export const UPDATE_CHECK_INTERVAL_MS = 3_600_000;

const tr = (key: string, params?: TranslationParams): string => get(t)(key, params);
const errorText = (error: unknown): string => (error instanceof Error ? error.message : String(error));

let pending: Update | null = null;
let progressToast: string | number | undefined;
let installing = false;

/** One check; a newer release becomes the pending one and is offered in a toast. */
export async function checkForUpdate(): Promise<void> {
  let update: Update | null;
  try {
    update = await check();
  } catch (error) {
    console.warn('[Updater] Automatic update check failed:', error);
    return;
  }
  if (!update) {
    console.debug('No updates available - you are on the latest version');
    return;
  }
  pending = update;
  console.debug('Update available:', update.version, update.date, update.body);
  const offer = tr('updateChecker.updateAvailableDesc', { version: update.version });
  toast.success(tr('updateChecker.updateAvailable'), {
    description: update.body ? `${offer}\n${update.body}` : offer,
    descriptionClass: 'whitespace-pre-line',
    duration: Number.POSITIVE_INFINITY,
    action: { label: tr('updateChecker.updateNow'), onClick: () => void installPendingUpdate() },
    cancel: { label: tr('updateChecker.later'), onClick: () => console.debug('Update dismissed') },
  });
}

// Keeps the percentage of a download in its toast; a download of unknown size stays at 0 % until
// it finishes.
function progressListener(): (event: DownloadEvent) => void {
  let total = 0;
  let received = 0;
  let percent = 0;
  return (event) => {
    switch (event.event) {
      case 'Started':
        total = event.data.contentLength ?? 0;
        break;
      case 'Progress':
        received += event.data.chunkLength;
        if (total > 0) percent = Math.round((received / total) * 100);
        console.debug(`Progress: ${percent}%`);
        toast.loading(tr('updateChecker.downloading'), {
          id: progressToast,
          description: tr('updateChecker.downloadingDesc', { percent }),
        });
        break;
      case 'Finished':
        toast.success(tr('updateChecker.downloaded'), {
          id: progressToast,
          description: tr('updateChecker.installing'),
        });
        break;
    }
  };
}

/** Downloads, verifies and installs the pending release, then relaunches; nothing without one. */
export async function installPendingUpdate(): Promise<void> {
  const update = pending;
  if (!update || installing) return;
  installing = true;
  progressToast = toast.loading(tr('updateChecker.downloading'), {
    description: tr('updateChecker.downloadingDesc', { percent: 0 }),
  });
  try {
    await update.downloadAndInstall(progressListener());
  } catch (error) {
    console.error('Failed to install update:', error);
    toast.error(tr('updateChecker.updateFailed'), { id: progressToast, description: errorText(error) });
    installing = false;
    return;
  }
  console.debug('Update installed successfully, relaunching application...');
  try {
    await relaunch();
  } catch (error) {
    console.error('Update installed but the restart failed:', error);
    toast.success(tr('updateChecker.restartToFinish'), {
      id: progressToast,
      description: undefined,
      duration: Number.POSITIVE_INFINITY,
    });
  } finally {
    installing = false;
  }
}

/** Checks now and every hour inside the desktop shell; answers the function that stops it. */
export function startUpdateChecks(): () => void {
  if (!hasNativeBridge()) return () => {};
  void checkForUpdate();
  const timer = setInterval(() => void checkForUpdate(), UPDATE_CHECK_INTERVAL_MS);
  return () => clearInterval(timer);
}

/** Forgets the pending release; for tests. */
export function resetUpdateCheckerForTests(): void {
  pending = null;
  progressToast = undefined;
  installing = false;
}
