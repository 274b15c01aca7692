import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc, type MockIpc } from '$lib/native/mock';

// Each new toast gets the next id; the offer is toast 1 and the progress toast 2 in every test.
const ids = vi.hoisted(() => ({ next: 0 }));
const toast = vi.hoisted(() => {
  const show = (_title: string, options?: { id?: number; description?: string }) => options?.id ?? ++ids.next;
  return { success: vi.fn(show), loading: vi.fn(show), error: vi.fn(show) };
});
vi.mock('svelte-sonner', () => ({ toast }));
const reporter = vi.hoisted(() => ({ reportClientError: vi.fn(() => Promise.resolve()) }));
vi.mock('$lib/services/error-reporter', () => reporter);

const {
  checkForUpdate,
  installPendingUpdate,
  resetUpdateCheckerForTests,
  startUpdateChecks,
  UPDATE_CHECK_INTERVAL_MS,
} = await import('./update-checker');
const { installRequiredUpdate } = await import('./force-install');

const release = {
  rid: 7,
  available: true,
  currentVersion: '1.4.2',
  version: '1.5.0',
  date: '2026-12-01T10:00:00Z',
  body: 'Faster uploads',
};

interface Native {
  release?: typeof release | null;
  checkFails?: string;
  events?: unknown[];
  installFails?: string;
  restartFails?: string;
}

let ipc: MockIpc;
const calls: string[] = [];

function native(answers: Native): void {
  ipc = mockIpc((cmd, args) => {
    calls.push(cmd);
    switch (cmd) {
      case 'plugin:updater|check':
        if (answers.checkFails) throw new Error(answers.checkFails);
        return answers.release === undefined ? release : answers.release;
      case 'plugin:updater|download_and_install': {
        const channel = (args as { onEvent: string }).onEvent;
        for (const event of answers.events ?? []) ipc.sendToChannel(channel, event);
        if (answers.installFails) throw new Error(answers.installFails);
        return null;
      }
      case 'plugin:process|restart':
        if (answers.restartFails) throw new Error(answers.restartFails);
        return null;
      default:
        throw new Error(`unexpected ${cmd}`);
    }
  });
}

const titles = (fn: typeof toast.loading) => fn.mock.calls.map(([title, options]) => [title, options]);

beforeEach(() => {
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

afterEach(() => {
  clearMocks();
  resetUpdateCheckerForTests();
  calls.length = 0;
  ids.next = 0;
  vi.clearAllMocks();
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('the update check', () => {
  it('offers a newer release in a toast without time-out, notes on their own line', async () => {
    native({});
    await checkForUpdate();
    expect(toast.success).toHaveBeenCalledTimes(1);
    const [title, options] = toast.success.mock.calls[0] as unknown as [string, Record<string, unknown>];
    expect(title).toBe('Update Available');
    expect(options).toMatchObject({
      description: 'Version 1.5.0 is ready to install\nFaster uploads',
      duration: Number.POSITIVE_INFINITY,
      action: { label: 'Update Now' },
      cancel: { label: 'Later' },
    });
  });

  it('shows nothing when there is no release, or when the check fails', async () => {
    native({ release: null });
    await checkForUpdate();
    expect(console.debug).toHaveBeenCalledWith('No updates available - you are on the latest version');
    native({ checkFails: 'Could not fetch a valid release JSON from the remote' });
    await checkForUpdate();
    expect(console.warn).toHaveBeenCalledWith('[Updater] Automatic update check failed:', expect.any(Error));
    expect(toast.success).not.toHaveBeenCalled();
    await installPendingUpdate();
    expect(toast.loading).not.toHaveBeenCalled();
  });

  it('checks at once and hourly inside the shell, and not at all in a plain browser', async () => {
    vi.useFakeTimers();
    expect(startUpdateChecks()).toBeTypeOf('function');
    expect(calls).toEqual([]);
    native({ release: null });
    const stop = startUpdateChecks();
    await vi.advanceTimersByTimeAsync(UPDATE_CHECK_INTERVAL_MS);
    stop();
    await vi.advanceTimersByTimeAsync(UPDATE_CHECK_INTERVAL_MS);
    expect(calls).toEqual(['plugin:updater|check', 'plugin:updater|check']);
  });
});

describe('installing from the toast', () => {
  it('shows the percentage in one toast, then relaunches', async () => {
    native({
      events: [
        { event: 'Started', data: { contentLength: 200 } },
        { event: 'Progress', data: { chunkLength: 50 } },
        { event: 'Progress', data: { chunkLength: 150 } },
        { event: 'Finished' },
      ],
    });
    await checkForUpdate();
    await installPendingUpdate();
    expect(titles(toast.loading)).toEqual([
      ['Downloading Update', { description: '0% complete' }],
      ['Downloading Update', { id: 2, description: '25% complete' }],
      ['Downloading Update', { id: 2, description: '100% complete' }],
    ]);
    expect(toast.success).toHaveBeenLastCalledWith('Update Downloaded', {
      id: 2,
      description: 'Installing and restarting...',
    });
    expect(calls.at(-1)).toBe('plugin:process|restart');
  });

  it('stays at 0 % when the size is unknown', async () => {
    native({
      events: [
        { event: 'Started', data: { contentLength: null } },
        { event: 'Progress', data: { chunkLength: 500 } },
        { event: 'Finished' },
      ],
    });
    await checkForUpdate();
    await installPendingUpdate();
    expect(toast.loading.mock.calls.map(([, options]) => options?.description)).toEqual([
      '0% complete',
      '0% complete',
    ]);
  });

  it('turns the toast into the failure with its text when the signature is refused', async () => {
    native({ installFails: 'Update signature verification failed: the signature does not match the file' });
    await checkForUpdate();
    await installPendingUpdate();
    expect(toast.error).toHaveBeenCalledWith('Update Failed', {
      id: 2,
      description: 'Update signature verification failed: the signature does not match the file',
    });
    expect(calls).not.toContain('plugin:process|restart');
  });

  it('asks for a manual restart when the relaunch fails', async () => {
    native({ restartFails: 'Failed to spawn the new process' });
    await checkForUpdate();
    await installPendingUpdate();
    expect(toast.success).toHaveBeenLastCalledWith(
      'Update installed: close and reopen Pelmora to use the new version.',
      expect.objectContaining({ id: 2, duration: Number.POSITIVE_INFINITY }),
    );
  });
});

describe('installing from the force-update dialog', () => {
  it('installs and relaunches without toasts', async () => {
    native({});
    await installRequiredUpdate();
    expect(calls).toEqual([
      'plugin:updater|check',
      'plugin:updater|download_and_install',
      'plugin:process|restart',
    ]);
    expect(toast.loading).not.toHaveBeenCalled();
  });

  it('does nothing without a release, and reports a failure', async () => {
    native({ release: null });
    await installRequiredUpdate();
    expect(calls).toEqual(['plugin:updater|check']);
    native({ installFails: 'Update signature verification failed: the signature does not match the file' });
    await installRequiredUpdate();
    expect(reporter.reportClientError).toHaveBeenCalledWith(
      'Force update: desktop install failed: Update signature verification failed: the signature does not match the file',
      { source: 'force-update' },
    );
  });
});
