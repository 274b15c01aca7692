// What the root layout starts when the interface boots, in this order, and undoes when it goes.
// No step stops the boot when it fails: each handles its own failures.

import { get } from 'svelte/store';
import { API_BASE_URL } from '$lib/config';
import '$lib/services/assistant/partition';
import { loadJointCalibration } from '$lib/gait/joint-calibration-loader';
import { t } from '$lib/i18n';
import { routes } from '$lib/routes';
import { connectivity } from '$lib/services/connectivity';
import { installErrorReporter } from '$lib/services/error-reporter';
import { syncService } from '$lib/services/sync';
import { dismissAppSplash, probeSlowStart, startSplashWatchdog } from '$lib/services/startup/splash';
import { releaseStaleScrollLock } from '$lib/utils/scroll-lock';
import { noticeWebProcessEnded } from '$lib/services/startup/web-process-notice';

const loadCacheCoordinator = () =>
  import('$lib/services/cache/coordinator').then((m) => m.appCacheCoordinator);
const loadDiagnosis = () => import('$lib/services/connectivity').then((m) => m.diagnoseConnection);

/** Runs the start steps for the page at `path`; answers the function that undoes them. */
export function startRootLayout(path: string): () => void {
  loadJointCalibration(API_BASE_URL);
  startSplashWatchdog();
  void probeSlowStart((key) => get(t)(key), loadDiagnosis);
  // The sign-in page dismisses the splash itself once it knows that it stays on screen.
  if (path !== routes.signIn()) dismissAppSplash();
  const uninstallErrorReporter = installErrorReporter();
  noticeWebProcessEnded((key) => get(t)(key));
  // FIXME: start the performance telemetry and keep its stop function.
  // FIXME: on the next animation frame, record "first_usable_screen_ms" with the time since the
  // page began loading and the current path.
  const stopConnectivity = connectivity.init();
  const stopScrollLockGuard = releaseStaleScrollLock();
  let mounted = true;
  let stopCacheCoordinator = (): void => {};
  loadCacheCoordinator()
    .then((coordinator) => {
      if (mounted) stopCacheCoordinator = coordinator.start();
    })
    .catch((error: unknown) => console.warn('[Cache] Coordinator unavailable:', error));
  void syncService.init();
  // FIXME: init() of the minimum-version check.
  const removeReconnectListener = connectivity.onReconnect(() => syncService.triggerSync());

  return () => {
    uninstallErrorReporter();
    // FIXME: stop the performance telemetry, which sends what it has buffered.
    stopConnectivity();
    removeReconnectListener();
    syncService.cleanup();
    stopScrollLockGuard();
    mounted = false;
    stopCacheCoordinator();
  };
}
