import { beforeEach, describe, expect, it, vi, type MockInstance } from 'vitest';
import { notifyFailure } from './failure-report';

const seen = vi.hoisted(() => ({ order: [] as string[] }));
const toast = vi.hoisted(() => ({ error: vi.fn(() => seen.order.push('toast')) }));
vi.mock('svelte-sonner', () => ({ toast }));
// The report never settles: the toast must not wait for it.
const reporter = vi.hoisted(() => ({
  reportClientError: vi.fn(() => {
    seen.order.push('report');
    return new Promise<void>(() => {});
  }),
}));
vi.mock('$lib/services/error-reporter', () => reporter);

let logged: MockInstance<typeof console.error>;
beforeEach(() => {
  seen.order.length = 0;
  logged = vi.spyOn(console, 'error').mockImplementation(() => seen.order.push('log'));
});

describe('notifyFailure', () => {
  it.each([
    ['text alone', {}, [], [['Could not save.']]],
    [
      'a log text with its cause',
      { log: 'Failed to delete horse:', cause: new Error('offline') },
      [['Failed to delete horse:', new Error('offline')]],
      [['Could not save.']],
    ],
    ['a log text without a cause', { log: 'Download failed' }, [['Download failed']], [['Could not save.']]],
    [
      'toast options',
      { toast: { id: 'download', description: 'Try again.' } },
      [],
      [['Could not save.', { id: 'download', description: 'Try again.' }]],
    ],
  ])('logs and toasts exactly what it is given: %s', (_, notice, logs, toasts) => {
    notifyFailure('Could not save.', notice);
    expect(logged.mock.calls).toEqual(logs);
    expect(toast.error.mock.calls).toEqual(toasts);
    expect(reporter.reportClientError).not.toHaveBeenCalled();
  });

  it('reports after the toast is shown, with the details apart from the message', () => {
    notifyFailure('Could not save.', {
      log: 'Failed to save:',
      cause: 'E_DISK',
      report: { message: 'Saving failed: E_DISK', source: 'video-editor', level: 'warning' },
    });
    expect(seen.order).toEqual(['log', 'toast', 'report']);
    expect(reporter.reportClientError).toHaveBeenCalledWith('Saving failed: E_DISK', {
      source: 'video-editor',
      level: 'warning',
    });
  });
});
