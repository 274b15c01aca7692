import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { PoseOverlay } from '$lib/pose';
import { prepareDownload, type DownloadChoice } from './prepare-download';

const recording = vi.hoisted(() => ({ type: null as string | null }));
vi.mock('./recording-support', async (original) => ({
  ...(await original<typeof import('./recording-support')>()),
  canRecordOverlay: () => recording.type !== null,
  findRecordingType: () => Promise.resolve(recording.type),
}));
const renderOverlayVideo = vi.hoisted(() => vi.fn());
vi.mock('./render-overlay-video', async (original) => ({
  ...(await original<typeof import('./render-overlay-video')>()),
  renderOverlayVideo,
}));
const encodeDrawnVideo = vi.hoisted(() => vi.fn());
vi.mock('./encode-drawn-video', () => ({ encodeDrawnVideo }));

const overlay = { points: [] } as unknown as PoseOverlay;
const drawnFile = { blob: new Blob(['drawn']), extension: 'mp4', mime: 'video/mp4' };
const choice = (changes: Partial<DownloadChoice> = {}): DownloadChoice => ({
  src: 'blob:clip',
  overlay,
  points: true,
  trail: 'ground',
  videoOpacity: 1,
  ...changes,
});

beforeEach(() => {
  recording.type = null;
  vi.stubGlobal(
    'fetch',
    vi.fn(() => Promise.resolve({ ok: true, status: 200, blob: () => Promise.resolve(new Blob(['plain'])) })),
  );
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  renderOverlayVideo.mockReset();
  encodeDrawnVideo.mockReset();
});

describe('prepareDownload where nothing records', () => {
  it('draws frame by frame with the choices of the player', async () => {
    encodeDrawnVideo.mockResolvedValue(drawnFile);
    const file = await prepareDownload(choice());
    expect(file).toEqual({ ...drawnFile, plainInstead: false });
    expect(encodeDrawnVideo).toHaveBeenCalledWith(
      expect.objectContaining({ overlay, points: true, trail: 'ground' }),
    );
    expect(fetch).not.toHaveBeenCalled();
  });

  it.each([
    {
      case: 'a faded picture without points',
      changes: { points: false, videoOpacity: 0.5 },
      overlay: null,
      trail: 'none',
    },
    {
      case: 'points without a pose document',
      changes: { overlay: null, videoOpacity: 0.5 },
      overlay: null,
      trail: 'none',
    },
  ])('draws $case with no points or trail', async ({ changes, overlay: drawnOverlay, trail }) => {
    encodeDrawnVideo.mockResolvedValue(drawnFile);
    await prepareDownload(choice(changes));
    expect(encodeDrawnVideo).toHaveBeenCalledWith(expect.objectContaining({ overlay: drawnOverlay, trail }));
  });

  it('falls back to the source, marked so, when drawing fails too', async () => {
    encodeDrawnVideo.mockRejectedValue(new Error('ffmpeg error: broken'));
    const file = await prepareDownload(choice());
    expect(file.plainInstead).toBe(true);
    expect(file.blob.size).toBe(5);
  });

  it('passes a cancellation on instead of saving the source', async () => {
    const controller = new AbortController();
    encodeDrawnVideo.mockImplementation(() => {
      controller.abort();
      return Promise.reject(new DOMException('cancelled', 'AbortError'));
    });
    await expect(prepareDownload(choice({ signal: controller.signal }))).rejects.toMatchObject({
      name: 'AbortError',
    });
    expect(fetch).not.toHaveBeenCalled();
  });

  it('neither records nor draws when nothing is drawn', async () => {
    const file = await prepareDownload(choice({ points: false }));
    expect(file.plainInstead).toBe(false);
    expect(encodeDrawnVideo).not.toHaveBeenCalled();
  });

  it('records where a type really records', async () => {
    recording.type = 'video/webm';
    renderOverlayVideo.mockResolvedValue({ ...drawnFile, extension: 'webm', mime: 'video/webm' });
    expect((await prepareDownload(choice())).extension).toBe('webm');
    expect(encodeDrawnVideo).not.toHaveBeenCalled();
  });
});
