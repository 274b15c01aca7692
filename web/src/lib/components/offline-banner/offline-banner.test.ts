import { fireEvent, render, screen } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { stubAnimations, stubObservers } from '$lib/utils/testing/dom';
import { chooseBanners, syncErrorMessageKey, type BannerInput } from './banners';
import OfflineBanner from './offline-banner.svelte';
import { FakeMonitor, FakeSyncState } from './testing.svelte';

const state = vi.hoisted((): { sync: unknown; monitor: unknown } => ({ sync: null, monitor: null }));
vi.mock('$lib/services/sync', () => ({
  get syncService() {
    return state.sync;
  },
}));
vi.mock('$lib/services/connectivity', async (original) => ({
  ...(await original<typeof import('$lib/services/connectivity')>()),
  get connectivity() {
    return state.monitor;
  },
}));

const idle: BannerInput = {
  isOnline: true,
  problem: null,
  totalPendingCount: 0,
  isBusy: false,
  isUploadingVideos: false,
  failedVideoCount: 0,
  pendingVideoCount: 0,
  nextVideoRetryAt: null,
  syncErrors: [],
};

describe('which banners show', () => {
  it.each([
    [
      'offline with three changes waiting',
      { isOnline: false, problem: 'offline', totalPendingCount: 3 },
      {
        problem: { icon: 'wifi', messageKey: 'common.offlineMessage', pending: 3 },
        sending: null,
        waiting: null,
      },
    ],
    [
      'the backend down',
      { isOnline: false, problem: 'api-down' },
      { problem: { icon: 'server', messageKey: 'common.serverDownMessage', pending: null } },
    ],
    [
      'the backend slow',
      { isOnline: false, problem: 'api-slow' },
      { problem: { icon: 'server', messageKey: 'common.serverSlowMessage', pending: null } },
    ],
    [
      'no internet',
      { isOnline: false, problem: 'no-internet' },
      { problem: { icon: 'wifi', messageKey: 'common.noInternetMessage', pending: null } },
    ],
    [
      'back online while sending',
      { isBusy: true, isUploadingVideos: true, totalPendingCount: 2 },
      { problem: null, sending: { messageKey: 'notices.sendingVideos' }, waiting: null },
    ],
    [
      'saving changes',
      { isBusy: true, totalPendingCount: 1 },
      { sending: { messageKey: 'notices.sendingChanges' }, waiting: null },
    ],
    [
      'two videos failed and one change waiting',
      { totalPendingCount: 3, failedVideoCount: 2 },
      { waiting: { messageKey: 'notices.videosFailed', count: 2, action: 'remove-failed' } },
    ],
    [
      'a video retry still to come',
      { totalPendingCount: 2, pendingVideoCount: 1, nextVideoRetryAt: 2000 },
      { waiting: { messageKey: 'notices.videosRetry', count: 1, action: 'send-now' } },
    ],
    [
      'a video retry that is due',
      { totalPendingCount: 2, pendingVideoCount: 1, nextVideoRetryAt: 1000 },
      { waiting: { messageKey: 'notices.waiting', count: 2, action: 'send-now' } },
    ],
    ['nothing to do', {}, { problem: null, sending: null, waiting: null, error: null }],
  ] as const)('%s', (_, changes, expected) => {
    expect(chooseBanners({ ...idle, ...changes }, 1000)).toMatchObject(expected);
  });

  it.each([
    ['API error 503', 'sync.serverUnavailable'],
    ['Request failed: status\t502', 'sync.serverUnavailable'],
    ['server error503', 'sync.serverUnavailable'],
    ['Service Unavailable', 'sync.serverUnavailable'],
    ['upstream said Bad Gateway', 'sync.serverUnavailable'],
    ['status 5031', 'sync.genericError'],
    ['status 404', 'sync.genericError'],
    ['SYNC_DISCARDED:404', 'sync.discardedGone'],
    ['SYNC_DISCARDED:403', 'sync.discardedForbidden'],
    ['SYNC_DISCARDED:', 'sync.discardedInvalid'],
    ['SYNC_DISCARDED:422', 'sync.discardedInvalid'],
    ['VIDEO: API error 503', 'notices.videoError'],
    ['Unknown error', 'sync.genericError'],
  ])('the sync error %j reads as %s', (entry, key) => {
    expect(syncErrorMessageKey(entry)).toBe(key);
  });
});

describe('offline-banner', () => {
  let sync: FakeSyncState;
  let monitor: FakeMonitor;

  beforeEach(() => {
    sync = new FakeSyncState();
    state.sync = sync;
    monitor = new FakeMonitor();
    state.monitor = monitor;
    stubObservers();
    stubAnimations();
    vi.spyOn(console, 'warn').mockImplementation(() => {});
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    document.body.innerHTML = '';
  });

  const texts = () =>
    screen.queryAllByRole('status').map((banner) => banner.textContent?.replace(/\s+/g, ' ').trim());

  it('publishes no height while nothing shows', () => {
    render(OfflineBanner);
    expect(texts()).toEqual([]);
    expect(document.documentElement.style.getPropertyValue('--bottom-banners-height')).toBe('0px');
  });

  it('offers a check while offline, showing what waits, and follows the monitor', async () => {
    monitor.isOnline = false;
    monitor.problem = 'api-down';
    sync.totalPendingCount = 3;
    render(OfflineBanner);
    expect(texts()).toEqual([
      "Pelmora can't be reached right now. Your connection is fine: the problem is on our side, and what you change is sent as soon as it's back. 3 to send Retry",
    ]);
    await fireEvent.click(screen.getByRole('button'));
    expect(monitor.checkConnection).toHaveBeenCalledOnce();

    monitor.isChecking = true;
    flushSync();
    expect(screen.getByRole('button', { name: 'Checking...' })).toBeDisabled();
  });

  it('asks before removing failed videos, and declining changes nothing', async () => {
    sync.totalPendingCount = 3;
    sync.failedVideoCount = 2;
    render(OfflineBanner);
    expect(texts()).toEqual(["Videos that couldn't be sent: 2 Remove them"]);
    const confirm = vi.spyOn(window, 'confirm').mockReturnValueOnce(false).mockReturnValueOnce(true);
    await fireEvent.click(screen.getByRole('button', { name: 'Remove them' }));
    expect(confirm).toHaveBeenCalledWith(
      "Remove the videos that couldn't be sent? They will be deleted from this device.",
    );
    expect(sync.discardFailedVideos).not.toHaveBeenCalled();
    await fireEvent.click(screen.getByRole('button', { name: 'Remove them' }));
    expect(sync.discardFailedVideos).toHaveBeenCalledOnce();
  });

  it('sends waiting changes on request, and explains a refused one until dismissed', async () => {
    sync.totalPendingCount = 1;
    sync.syncErrors = ['SYNC_DISCARDED:404'];
    render(OfflineBanner);
    await fireEvent.click(screen.getByRole('button', { name: 'Send now' }));
    expect(sync.triggerSync).toHaveBeenCalledWith(true);
    expect(screen.getByRole('alert')).toHaveTextContent(
      'Not sent yet. A change was not saved because the horse or entry no longer exists.',
    );
    expect(console.warn).toHaveBeenCalledWith('[Sync] failed:', ['SYNC_DISCARDED:404']);
    await fireEvent.click(screen.getByRole('button', { name: 'Dismiss' }));
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('shows only the sending banner while busy online', () => {
    sync.totalPendingCount = 2;
    sync.isBusy = true;
    render(OfflineBanner);
    expect(texts()).toEqual(['Saving your changes online…']);
  });
});
