// What the signed-in area starts when its layout mounts (the first time a signed-in page opens),
// in this order, and undoes when the router leaves it.

import { goto } from '$app/navigation';
import { routes } from '$lib/routes';
import { navigateToActionUrl } from '$lib/services/action-url';
import { loadAnalysisFunnel } from '$lib/services/analysis/telemetry/loader';
import { syncUserLocale } from '$lib/services/locale-report';
import {
  notificationStore,
  startPushRegistration,
  stopPushRegistration,
} from '$lib/services/notifications.svelte';
import { lostSession } from '$lib/services/auth/state';
import { dismissAppSplash } from '$lib/services/startup/splash';
import { coreDataStore } from '$lib/services/core-data/core-data.svelte';
import { guideTour } from '$lib/services/guide-tour.svelte';

declare global {
  interface Window {
    /** Opens a URL in the application; for script run in the page from outside the interface. */
    __pelmoraNavigate?: (url: string) => void;
  }
}

const ignore = (): void => {};

// The tour waits until the first page of the area has settled, so that it opens over it.
const GUIDE_TOUR_DELAY_MS = 800;

/** Runs the start steps of the signed-in area; answers the function that undoes them. */
export function startAppArea(): () => void {
  dismissAppSplash();
  const stopCoreData = coreDataStore.start();
  const tourTimer = setTimeout(() => void guideTour.openIfFirstTime(), GUIDE_TOUR_DELAY_MS);
  notificationStore.fetchNotifications().catch(ignore);
  notificationStore.initSignalR().catch(ignore);
  startPushRegistration().catch(ignore);
  void syncUserLocale(false);
  import('$lib/services/kept-videos').then(({ keptVideos }) => keptVideos.pruneOrphanFiles()).catch(ignore);
  loadAnalysisFunnel()
    .then((funnel) => funnel.flushAnalysisFlows(true))
    .catch(ignore);
  const onVisibility = (): void => {
    const hidden = document.visibilityState === 'hidden';
    loadAnalysisFunnel()
      .then((funnel) =>
        hidden ? funnel.trackAnalysisFunnel('app_backgrounded') : funnel.flushAnalysisFlows(false),
      )
      .catch(ignore);
  };
  document.addEventListener('visibilitychange', onVisibility);
  window.__pelmoraNavigate = (url: string) => {
    if (url) void navigateToActionUrl(url);
  };
  // A session the backend would not renew has signed the user out: the sign-in page says why.
  const stopSessionWatch = lostSession.subscribe((lost) => {
    if (lost) void goto(routes.signIn(), { replaceState: true });
  });

  return () => {
    notificationStore.destroySignalR();
    stopPushRegistration();
    stopCoreData();
    clearTimeout(tourTimer);
    stopSessionWatch();
    document.removeEventListener('visibilitychange', onVisibility);
    delete window.__pelmoraNavigate;
  };
}
