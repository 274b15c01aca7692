import { fireEvent, render, screen, waitFor, within } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { KeptVideo, KeptWarning } from '$lib/services/kept-videos';
import { keptVideoHorseName } from '$lib/services/kept-videos';
import type { Horse } from '$lib/services/horses';
import KeptVideoView from './kept-video-view.svelte';
import { KeptVideoState, type KeptVideoServices } from './kept-video-state.svelte';

const toasts = vi.hoisted(() => ({ success: vi.fn(), error: vi.fn() }));
vi.mock('svelte-sonner', async (original) => ({
  ...(await original<typeof import('svelte-sonner')>()),
  toast: toasts,
}));
vi.mock('$app/navigation', () => ({ goto: vi.fn() }));
const horses = vi.hoisted((): { list: { horseId: string; name: string }[] } => ({ list: [] }));
vi.mock('$lib/services/core-data/core-data.svelte', () => ({
  coreDataStore: {
    get horses() {
      return horses.list;
    },
  },
}));

const record = (warnings: KeptWarning[] = [], extra: Partial<KeptVideo> = {}): KeptVideo => ({
  id: 'kv_1',
  ownerUserId: 'user-1',
  horseId: 'h1',
  horseName: 'Aurora',
  localVideoPath: '/data/kept-videos/kv_1.mp4',
  fileSize: 10,
  createdAt: Date.UTC(2026, 4, 1, 10),
  warnings,
  ...extra,
});

function fakeServices(video: KeptVideo | null, overrides: Partial<KeptVideoServices> = {}) {
  return {
    keptVideos: { get: vi.fn(() => Promise.resolve(video)), remove: vi.fn(() => Promise.resolve()) },
    localVideoSource: vi.fn((path: string) =>
      Promise.resolve({ src: `http://files${path}`, type: 'video/mp4' as const }),
    ),
    goto: vi.fn(() => Promise.resolve()),
    ...overrides,
  };
}

async function show(video: KeptVideo | null, overrides: Partial<KeptVideoServices> = {}) {
  const services = fakeServices(video, overrides);
  const state = new KeptVideoState(video?.id ?? 'kv_gone', services);
  const view = render(KeptVideoView, { state });
  await state.load();
  flushSync();
  return { ...view, state, services };
}

const findingsBox = () => document.querySelector('[data-slot="kept-video-findings"]') as HTMLElement;
const findings = () =>
  [...document.querySelectorAll('[data-testid="kept-finding"]')].map((line) => [
    (line as HTMLElement).dataset.mark,
    line.textContent?.trim(),
  ]);

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  horses.list = [];
});
afterEach(() => {
  vi.restoreAllMocks();
  toasts.success.mockReset();
  toasts.error.mockReset();
});

describe('the findings of a kept video', () => {
  it.each<{ name: string; warnings: KeptWarning[]; heading: string; marks: string[] }>([
    { name: 'no findings', warnings: [], heading: 'Video looks good', marks: [] },
    {
      name: 'only errors',
      warnings: [
        { severity: 'error', code: 'singlePass' },
        { severity: 'error', code: 'cameraMoved' },
      ],
      heading: 'Heads-up before you continue',
      marks: ['error', 'error'],
    },
    {
      name: 'a warning and a note',
      warnings: [
        { severity: 'warning', code: 'cameraShaky' },
        { severity: 'info', code: 'bothDirectionsDetected' },
      ],
      heading: 'Heads-up before you continue',
      marks: ['warning', 'ok'],
    },
    {
      name: 'only notes',
      warnings: [{ severity: 'info', code: 'bothDirectionsDetected' }],
      heading: 'Video looks good',
      marks: ['ok'],
    },
  ])('with $name the box says "$heading"', async ({ warnings, heading, marks }) => {
    await show(record(warnings));
    expect(findingsBox().querySelector('h2')?.textContent).toBe(heading);
    expect(findings().map(([mark]) => mark)).toEqual(marks);
    expect(findingsBox().textContent?.includes('No issues detected.')).toBe(warnings.length === 0);
  });

  it('shows each text under its own severity, else the other one, else the general note', async () => {
    await show(
      record([
        { severity: 'warning', code: 'horseClippedTop', params: { percent: 33 } },
        { severity: 'error', code: 'oftenTooFar', params: { percent: 50 } },
        { severity: 'flagged', code: 'cameraMoved' },
        { severity: 'warning', code: 'somethingNew' },
      ]),
    );
    expect(findings()).toEqual([
      [
        'warning',
        'It seems the horse is cut off at the top in 33% of frames. Leave a little more space above the horse.',
      ],
      ['error', 'It seems the horse is a little too far away in 50% of frames. Move slightly closer.'],
      [
        'ok',
        'It seems the camera moves during the recording: it turns or drifts from where it started. Keep the phone still for the whole video: a phone stand or tripod is best, but holding it steady by hand is fine.',
      ],
      [
        'warning',
        "We couldn't check this video. You can continue anyway, but if the horse isn't well framed the analysis may not work.",
      ],
    ]);
  });
});

describe('the kept-video page', () => {
  it('plays the kept copy and offers the three ways on', async () => {
    horses.list = [{ horseId: 'h1', name: 'Aurora II' }];
    const { services } = await show(record([], { id: 'kv_1/x' }));
    expect(services.localVideoSource).toHaveBeenCalledWith('/data/kept-videos/kv_1.mp4');
    const source = document.querySelector('video source') as HTMLSourceElement;
    expect([source.getAttribute('src'), source.getAttribute('type')]).toEqual([
      'http://files/data/kept-videos/kv_1.mp4',
      'video/mp4',
    ]);
    expect(screen.getByText('Aurora II · checked on May 1, 2026')).toBeTruthy();
    expect(
      screen.getByText(
        "This video hasn't been sent yet and doesn't count as an analysis until you analyse it.",
      ),
    ).toBeTruthy();
    expect(screen.getByTestId('kept-analyze').getAttribute('href')).toBe('/app/analyses/new?kept=kv_1%2Fx');
    expect(screen.getByTestId('kept-keep').getAttribute('href')).toBe('/app/analyses');
    expect(screen.getByTestId('kept-delete').textContent?.trim()).toBe('Delete');
  });

  it('keeps the findings and buttons without a player when the file cannot be read', async () => {
    await show(record([{ severity: 'warning', code: 'cameraShaky' }]), {
      localVideoSource: () => Promise.reject(new Error('HTTP 404')),
    });
    expect(document.querySelector('video')).toBeNull();
    expect(findings()).toHaveLength(1);
    expect(screen.getByTestId('kept-analyze')).toBeTruthy();
    expect(console.error).toHaveBeenCalledWith('[kept] Could not open the kept video:', expect.any(Error));
  });

  it('says when the video is no longer on this phone', async () => {
    await show(null);
    expect(screen.getByText('This video is no longer on this phone.')).toBeTruthy();
    expect(screen.getByRole('link', { name: 'Analyses' }).getAttribute('href')).toBe('/app/analyses');
    expect(document.querySelector('[data-slot="kept-video-findings"]')).toBeNull();
  });
});

describe('the horse name of a kept video', () => {
  const video = record();
  it.each<[string, Horse[], Partial<KeptVideo>, string]>([
    ['the current name of the horse', [{ horseId: 'h1', name: 'Aurora II' }], {}, 'Aurora II'],
    [
      'the name kept with the video when the horse is gone',
      [{ horseId: 'h2', name: 'Brisko' }],
      {},
      'Aurora',
    ],
    ['nothing when neither is known', [], { horseName: undefined }, ''],
  ])('is %s', (_, list, extra, name) => {
    expect(keptVideoHorseName({ ...video, ...extra }, list)).toBe(name);
  });
});

describe('deleting a kept video', () => {
  const dialog = () => screen.queryByTestId('kept-delete-dialog');
  const dialogButtons = () =>
    [...(dialog()?.querySelectorAll('button') ?? [])].map((button) => [
      button.textContent?.trim(),
      button.disabled,
    ]);

  async function askToDelete(remove: () => Promise<void>) {
    const shown = await show(record(), {
      keptVideos: { get: () => Promise.resolve(record()), remove: vi.fn(remove) },
    });
    await fireEvent.click(screen.getByTestId('kept-delete'));
    await waitFor(() => expect(dialog()).toBeTruthy());
    return shown;
  }

  it('cannot be cancelled while it runs, then says so and goes back to the analyses', async () => {
    let finish = () => {};
    const { services, state } = await askToDelete(() => new Promise<void>((resolve) => (finish = resolve)));
    expect(dialog()?.textContent).toContain('Delete this video?');
    expect(dialog()?.textContent).toContain(
      "The video kept on this phone will be deleted. This can't be undone.",
    );
    expect(dialogButtons()).toEqual([
      ['Cancel', false],
      ['Delete', false],
    ]);

    await fireEvent.click(within(dialog()!).getByRole('button', { name: 'Delete' }));
    expect(services.keptVideos.remove).toHaveBeenCalledWith('kv_1');
    expect(dialogButtons()).toEqual([
      ['Cancel', true],
      ['Deleting...', true],
    ]);
    await fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });
    state.setDeleteOpen(false);
    await new Promise((resolve) => setTimeout(resolve, 50));
    flushSync();
    expect(state.deleteOpen).toBe(true);
    expect(dialog()).toBeTruthy();

    finish();
    await waitFor(() => expect(services.goto).toHaveBeenCalledWith('/app/analyses'));
    expect(toasts.success).toHaveBeenCalledWith('Video deleted.');
    expect(state.deleteOpen).toBe(false);
  });

  it('keeps the page and the dialog open with an error toast when it fails', async () => {
    const { services, state } = await askToDelete(() => Promise.reject(new Error('disk')));
    await fireEvent.click(within(dialog()!).getByRole('button', { name: 'Delete' }));
    await waitFor(() =>
      expect(toasts.error).toHaveBeenCalledWith('Failed to delete analysis. Please try again.'),
    );
    expect(console.error).toHaveBeenCalledWith('[kept] Could not delete the kept video:', expect.any(Error));
    expect(services.goto).not.toHaveBeenCalled();
    expect(state.deleteOpen).toBe(true);
    flushSync();
    expect(dialogButtons()).toEqual([
      ['Cancel', false],
      ['Delete', false],
    ]);
  });
});
