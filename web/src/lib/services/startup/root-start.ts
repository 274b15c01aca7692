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
import { recordPerformanceMetric, startPerformanceTelemetry } from '$lib/services/telemetry/performance';
import { minVersionCheck } from '$lib/services/updates/min-version-check.svelte';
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
  const stopPerformanceTelemetry = startPerformanceTelemetry();
  // The first frame after the layout mounted is the first one that shows a usable screen.
  requestAnimationFrame(() =>
    recordPerformanceMetric('first_usable_screen_ms', performance.now(), location.pathname),
  );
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
  minVersionCheck.init();
  const removeReconnectListener = connectivity.onReconnect(() => syncService.triggerSync());

  return () => {
    uninstallErrorReporter();
    stopPerformanceTelemetry();
    stopConnectivity();
    removeReconnectListener();
    syncService.cleanup();
    stopScrollLockGuard();
    mounted = false;
    stopCacheCoordinator();
  };
}
