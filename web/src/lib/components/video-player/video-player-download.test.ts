import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from '$lib/native/mock';
import { VIDEO_OPACITY_KEY } from '$lib/video-player/opacity';
import { PROBE_LIMIT_MS } from '$lib/video-player/recording-support';
import { FakeMediaRecorder, installBlobReading } from '$lib/video-player/testing/fake-media';
import { installPlayerEnvironment, overlay, renderPlayer, type PlayerProps } from './testing';

const toast = vi.hoisted(() => ({
  loading: vi.fn((_text: string, _options?: { id: string }) => 'download-toast'),
  success: vi.fn(),
  warning: vi.fn(),
  error: vi.fn(),
  dismiss: vi.fn(),
}));
vi.mock('svelte-sonner', () => ({ toast }));

const SOURCE = 'blob:app://localhost/clip';
const SAVED_AT = new Date('2026-12-15T20:10:30Z');

let env: ReturnType<typeof installPlayerEnvironment>;
let restoreBlobs: () => void;
let fetchVideo: ReturnType<typeof vi.fn>;
let ipc: { calls: [string, unknown][]; chosen: string | null; refused?: string };

beforeEach(() => {
  env = installPlayerEnvironment();
  vi.setSystemTime(SAVED_AT);
  restoreBlobs = installBlobReading();
  fetchVideo = vi.fn(() =>
    Promise.resolve({ ok: true, blob: () => Promise.resolve(new Blob(['source bytes'])) }),
  );
  vi.stubGlobal('fetch', fetchVideo);
  ipc = { calls: [], chosen: '/home/rider/Videos/clip.mp4' };
  mockIpc((cmd, args) => {
    ipc.calls.push([cmd, args]);
    if (cmd === ipc.refused) throw new Error(`${cmd} refused`);
    if (cmd === 'plugin:os|platform') return 'linux';
    if (cmd === 'plugin:dialog|save') return ipc.chosen;
    return null;
  });
});

afterEach(() => {
  clearMocks();
  restoreBlobs();
  env.restore();
});

const settle = () => vi.advanceTimersByTimeAsync(0);
const commands = () => ipc.calls.map(([cmd]) => cmd);
const savedPath = () => ipc.calls.find(([cmd]) => cmd === 'plugin:dialog|save')?.[1];
const written = () =>
  ipc.calls.find(([cmd]) => cmd === 'plugin:fs|write_file')?.[1] as { data: string } | undefined;

function renderDownloadable(props: Partial<PlayerProps> = {}) {
  const player = renderPlayer({ canDownload: true, poseOverlay: overlay, ...props });
  return { ...player, press: () => player.click('video-download-button') };
}

// Lets the probe recording deliver (the fake recorder delivers when it is stopped), then plays the
// hidden recording video through to its end, presenting a picture half way.
async function playRecording() {
  await vi.advanceTimersByTimeAsync(PROBE_LIMIT_MS);
  const copy = document.querySelectorAll('video')[1]!;
  env.media.update(copy, { readyState: 2, duration: 2 }, 'loadeddata');
  await settle();
  env.media.update(copy, {}, 'seeked');
  await settle();
  env.media.present(copy, 1);
  env.media.update(copy, { paused: true }, 'ended');
  await vi.advanceTimersByTimeAsync(10);
}

describe('video-player download', () => {
  it.each([{ onDownloadBlocked: vi.fn() }, { onDownloadBlocked: undefined }])(
    'when not allowed, only reports the press ($onDownloadBlocked)',
    ({ onDownloadBlocked }) => {
      const { find, click } = renderPlayer({ canDownload: false, onDownloadBlocked });
      const button = find('video-download-button')!;
      expect(button).toHaveClass('opacity-50');
      expect(button).toBeEnabled();
      click('video-download-button');
      if (onDownloadBlocked) expect(onDownloadBlocked).toHaveBeenCalledTimes(1);
      expect(toast.loading).not.toHaveBeenCalled();
      expect(fetchVideo).not.toHaveBeenCalled();
      expect(commands()).toEqual([]);
    },
  );

  it('saves the source unchanged, without recording, when the points are off and the picture is whole', async () => {
    const { press, click } = renderDownloadable();
    click('video-points-toggle');
    press();
    await vi.advanceTimersByTimeAsync(10);

    expect(FakeMediaRecorder.instances).toEqual([]);
    expect(fetchVideo.mock.calls[0]?.[0]).toBe(SOURCE);
    expect((fetchVideo.mock.calls[0]?.[1] as RequestInit).signal).toBeInstanceOf(AbortSignal);
    expect(savedPath()).toMatchObject({ options: { defaultPath: 'pelmora_20261215_2010.mp4' } });
    expect(written()).toMatchObject({ path: '/home/rider/Videos/clip.mp4', data: btoa('source bytes') });
    expect(toast.loading).toHaveBeenCalledWith('Preparing the video…');
    expect(toast.success).toHaveBeenCalledWith('Video ready', { id: 'download-toast' });
  });

  it('saves the source when a faded picture has no points over it', async () => {
    localStorage.setItem(VIDEO_OPACITY_KEY, '0.3');
    const { press, click } = renderDownloadable();
    click('video-points-toggle');
    press();
    await vi.advanceTimersByTimeAsync(10);
    expect(FakeMediaRecorder.instances).toEqual([]);
    expect(written()?.data).toBe(btoa('source bytes'));
  });

  it('records the points on black at visibility 0, with its progress in the toast', async () => {
    localStorage.setItem(VIDEO_OPACITY_KEY, '0');
    const { press, find } = renderDownloadable();
    press();
    flushSync();
    expect(find('video-download-button')).toBeDisabled();
    await playRecording();

    const frames = env.recording.context.frames;
    expect(frames.length).toBeGreaterThan(1);
    for (const frame of frames) {
      expect([frame.fill, frame.pictureAlpha, frame.dots.length]).toEqual(['#000000', 0, 1]);
    }
    expect(toast.loading.mock.calls.map(([text]) => text)).toEqual([
      'Preparing the video…',
      'Preparing the video… 50%',
      'Preparing the video… 100%',
    ]);
    expect(toast.loading.mock.calls.slice(1).every(([, options]) => options?.id === 'download-toast')).toBe(
      true,
    );
    expect(written()?.data).toBe(btoa('recorded frames'));
    expect(toast.success).toHaveBeenCalledWith('Video ready', { id: 'download-toast' });
    expect(document.querySelectorAll('video')).toHaveLength(1);
    flushSync();
    expect(find('video-download-button')).toBeEnabled();
  });

  it('falls back to the source where the web view can neither capture a canvas nor draw frame by frame, and says so', async () => {
    env.recording.restore();
    // The folder for the drawn frames cannot be made.
    ipc.refused = 'plugin:fs|mkdir';
    const { press } = renderDownloadable();
    press();
    await vi.advanceTimersByTimeAsync(10);
    expect(FakeMediaRecorder.instances).toEqual([]);
    expect(written()?.data).toBe(btoa('source bytes'));
    expect(toast.warning).toHaveBeenCalledWith(
      'Video saved without the points: they could not be drawn into it on this computer.',
      { id: 'download-toast' },
    );
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('saves the source with a warning where the recorder takes a type but records nothing and drawing fails', async () => {
    FakeMediaRecorder.chunks = [];
    ipc.refused = 'plugin:fs|mkdir';
    const { press } = renderDownloadable();
    press();
    await vi.advanceTimersByTimeAsync(2 * PROBE_LIMIT_MS + 10);

    // Each type it takes got a short probe; none delivered a byte, so nothing was recorded.
    expect(FakeMediaRecorder.instances.map((recorder) => recorder.options.mimeType)).toEqual([
      'video/mp4;codecs=avc1',
      'video/mp4',
    ]);
    expect(FakeMediaRecorder.instances.every((recorder) => recorder.state === 'inactive')).toBe(true);
    expect(env.recording.tracks.every((track) => track.stop.mock.calls.length > 0)).toBe(true);
    expect(document.querySelectorAll('video')).toHaveLength(1);
    expect(written()?.data).toBe(btoa('source bytes'));
    expect(toast.warning).toHaveBeenCalledWith(
      'Video saved without the points: they could not be drawn into it on this computer.',
      { id: 'download-toast' },
    );
    expect(toast.success).not.toHaveBeenCalled();

    // The answer holds for the page: the next download asks no recorder again.
    press();
    await vi.advanceTimersByTimeAsync(10);
    expect(FakeMediaRecorder.instances).toHaveLength(2);
    expect(commands().filter((cmd) => cmd === 'plugin:fs|write_file')).toHaveLength(2);
  });

  it('runs one download at a time and leaves fullscreen first', async () => {
    const { press, box, click } = renderDownloadable();
    click('video-fullscreen-button');
    expect(box.dataset.fullscreen).toBe('true');
    press();
    press();
    expect(box.dataset.fullscreen).toBeUndefined();
    await playRecording();
    expect(toast.loading.mock.calls.filter(([text]) => text === 'Preparing the video…')).toHaveLength(1);
    expect(commands().filter((cmd) => cmd === 'plugin:dialog|save')).toHaveLength(1);
  });

  it('dismisses the message when the save dialog is cancelled', async () => {
    ipc.chosen = null;
    const { press, click } = renderDownloadable();
    click('video-points-toggle');
    press();
    await vi.advanceTimersByTimeAsync(10);
    expect(toast.dismiss).toHaveBeenCalledWith('download-toast');
    expect(toast.success).not.toHaveBeenCalled();
    expect(commands()).not.toContain('plugin:fs|write_file');
  });

  it('reports a failure in the console and in the toast', async () => {
    const failure = new TypeError('Load failed');
    fetchVideo.mockRejectedValue(failure);
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { press, click } = renderDownloadable();
    click('video-points-toggle');
    press();
    await vi.advanceTimersByTimeAsync(10);
    expect(logged).toHaveBeenCalledWith('Download failed', failure);
    expect(toast.error).toHaveBeenCalledWith('The video could not be prepared. Try again.', {
      id: 'download-toast',
    });
    expect(commands()).not.toContain('plugin:dialog|save');
  });

  it('stops a recording under way when the player is removed, without a dialog or a message', async () => {
    const logged = vi.spyOn(console, 'error');
    const { press, unmount } = renderDownloadable();
    press();
    await vi.advanceTimersByTimeAsync(PROBE_LIMIT_MS);
    const copy = document.querySelectorAll('video')[1]!;
    env.media.update(copy, { readyState: 2, duration: 2 }, 'loadeddata');
    await settle();
    unmount();
    await vi.advanceTimersByTimeAsync(10);

    expect(document.querySelectorAll('video')).toHaveLength(0);
    expect(commands()).not.toContain('plugin:dialog|save');
    expect(toast.dismiss).toHaveBeenCalledWith('download-toast');
    expect(toast.error).not.toHaveBeenCalled();
    expect(logged).not.toHaveBeenCalled();
  });
});
