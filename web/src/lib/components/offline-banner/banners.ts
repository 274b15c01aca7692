// Which of the four bottom banners show, and with which text, for a state of the connectivity
// monitor and the sync service.

import type { ConnectionProblem as ConnectivityProblem } from '$lib/services/connectivity';

export interface BannerInput {
  isOnline: boolean;
  problem: ConnectivityProblem | null;
  totalPendingCount: number;
  isBusy: boolean;
  isUploadingVideos: boolean;
  failedVideoCount: number;
  pendingVideoCount: number;
  nextVideoRetryAt: number | null;
  syncErrors: readonly string[];
}

export interface Banners {
  problem: { icon: 'server' | 'wifi'; messageKey: string; pending: number | null } | null;
  sending: { messageKey: string } | null;
  waiting: { messageKey: string; count: number; action: 'remove-failed' | 'send-now' } | null;
  error: { messageKey: string } | null;
}

const PROBLEM_MESSAGES: Partial<Record<ConnectivityProblem, string>> = {
  'no-internet': 'common.noInternetMessage',
  'api-down': 'common.serverDownMessage',
  'api-slow': 'common.serverSlowMessage',
};

const DISCARDED_MESSAGES: Record<string, string> = {
  '403': 'sync.discardedForbidden',
  '404': 'sync.discardedGone',
};

const SERVER_STATUS = /(?:server error|status|api error)\s*5\d\d\b/i;
const SERVER_WORDS = /bad gateway|gateway timeout|service unavailable/i;

/** The message for the first sync error, by its prefix or the server failure it names. */
export function syncErrorMessageKey(entry: string): string {
  if (entry.startsWith('VIDEO:')) return 'notices.videoError';
  if (entry.startsWith('SYNC_DISCARDED:')) {
    return DISCARDED_MESSAGES[entry.slice('SYNC_DISCARDED:'.length)] ?? 'sync.discardedInvalid';
  }
  if (SERVER_STATUS.test(entry) || SERVER_WORDS.test(entry)) return 'sync.serverUnavailable';
  return 'sync.genericError';
}

function waitingBanner(input: BannerInput, now: number): Banners['waiting'] {
  if (input.failedVideoCount > 0) {
    return { messageKey: 'notices.videosFailed', count: input.failedVideoCount, action: 'remove-failed' };
  }
  if (input.nextVideoRetryAt !== null && input.nextVideoRetryAt > now) {
    return { messageKey: 'notices.videosRetry', count: input.pendingVideoCount, action: 'send-now' };
  }
  return { messageKey: 'notices.waiting', count: input.totalPendingCount, action: 'send-now' };
}

export function chooseBanners(input: BannerInput, now = Date.now()): Banners {
  const first = input.syncErrors[0];
  return {
    problem: input.isOnline
      ? null
      : {
          icon: input.problem === 'api-down' || input.problem === 'api-slow' ? 'server' : 'wifi',
          messageKey: (input.problem && PROBLEM_MESSAGES[input.problem]) ?? 'common.offlineMessage',
          pending: input.totalPendingCount > 0 ? input.totalPendingCount : null,
        },
    sending:
      input.isOnline && input.isBusy
        ? { messageKey: input.isUploadingVideos ? 'notices.sendingVideos' : 'notices.sendingChanges' }
        : null,
    waiting:
      input.isOnline && !input.isBusy && input.totalPendingCount > 0 ? waitingBanner(input, now) : null,
    error: first === undefined ? null : { messageKey: syncErrorMessageKey(first) },
  };
}
