import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FAKE_BASE_DIRS, fakeDevice, type FakeDevice } from '$lib/native/testing';
import { nativeFailure } from '$lib/native/testing/fake-native';
import { installBlobReading } from './testing/fake-media';
import { DRAWN_VIDEO_FOLDER, encodeDrawnVideo, SOURCE_PIECE_BYTES } from './encode-drawn-video';
import type { PictureWriter, RenderOverlayOptions } from './render-overlay-video';

// Drawing itself is tested with the video fakes; here each run draws `drawn` pictures at 25 fps.
let drawn: string[];
let drawing: ((options: RenderOverlayOptions) => void) | null;
vi.mock('./render-overlay-video', async (original) => ({
  ...(await original<typeof import('./render-overlay-video')>()),
  drawOverlayFrames: async (options: RenderOverlayOptions, write: PictureWriter) => {
    for (const [index, text] of drawn.entries()) {
      options.onProgress?.((index + 1) / drawn.length);
      await write(index, new Blob([text]));
    }
    drawing?.(options);
    return 25;
  },
}));

const root = `${FAKE_BASE_DIRS.AppData}/${DRAWN_VIDEO_FOLDER}`;
const folder = `${root}/run-1`;
const output = `${root}/run-1.mp4`;
// Long enough to go over in two pieces only where that is checked; reading it back is slow here.
let source: Uint8Array<ArrayBuffer>;

let device: FakeDevice;
let restoreBlobs: () => void;
// What the folder held when the encoder was called.
let seen: string[];

beforeEach(() => {
  drawn = ['picture 0', 'picture 1', 'picture 2'];
  source = new Uint8Array(3).fill(7);
  drawing = null;
  seen = [];
  device = fakeDevice({
    commands: {
      encode_overlay_video: (args) => {
        seen = device.files.list(folder);
        device.files.put(output, 'encoded video');
        return args.outputPath;
      },
    },
  });
  restoreBlobs = installBlobReading();
  vi.spyOn(crypto, 'randomUUID').mockReturnValue('run-1' as ReturnType<typeof crypto.randomUUID>);
  vi.stubGlobal(
    'fetch',
    vi.fn(() => Promise.resolve({ ok: true, status: 200, blob: () => Promise.resolve(new Blob([source])) })),
  );
});

afterEach(() => {
  device.dispose();
  restoreBlobs();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

const options = (changes: Partial<RenderOverlayOptions> = {}): RenderOverlayOptions => ({
  src: 'blob:app://localhost/clip',
  overlay: null,
  points: true,
  trail: 'none',
  videoOpacity: 1,
  ...changes,
});

// Nothing of a run is left behind, whatever way it ended.
const leftovers = () =>
  [...device.files.files.keys(), ...device.files.dirs].filter((path) => path.startsWith(`${folder}`));

describe('encodeDrawnVideo', () => {
  it('writes the numbered pictures and the source, encodes them and answers the file read back', async () => {
    source = new Uint8Array(SOURCE_PIECE_BYTES + 3).fill(7);
    const progress: number[] = [];
    const file = await encodeDrawnVideo(options({ onProgress: (fraction) => progress.push(fraction) }));

    expect(seen).toEqual(['frame-000000.jpg', 'frame-000001.jpg', 'frame-000002.jpg', 'source']);
    expect(device.called('encode_overlay_video')).toEqual([
      { framesDir: folder, fps: 25, outputPath: output, audioPath: `${folder}/source` },
    ]);
    // The source went over in two pieces, so no one message carries all of it.
    expect(device.called('plugin:fs|write').map((call) => String(call.data).length)).toEqual([
      Math.ceil(SOURCE_PIECE_BYTES / 3) * 4,
      4,
    ]);
    expect(fetch).toHaveBeenCalledWith('blob:app://localhost/clip', { signal: undefined });
    expect(file.extension).toBe('mp4');
    expect(file.mime).toBe('video/mp4');
    expect(await file.blob.text()).toBe('encoded video');
    expect(progress).toEqual([0.3, 0.6, 0.9, 1]);
    expect(device.files.has(output)).toBe(false);
    expect(leftovers()).toEqual([]);
  });

  it.each([
    {
      case: 'a failed encode',
      prepare: () => {
        device.commands.encode_overlay_video = () => nativeFailure('ffmpeg error: no space left');
      },
      error: 'ffmpeg error: no space left',
    },
    {
      case: 'a source that cannot be fetched',
      prepare: () =>
        vi.stubGlobal(
          'fetch',
          vi.fn(() => Promise.resolve({ ok: false, status: 404 })),
        ),
      error: 'video download failed with status 404',
    },
    {
      case: 'a picture that cannot be written',
      prepare: () => {
        device.files.fail = (command, path) =>
          command === 'write_file' && path.endsWith('01.jpg') ? 'disk full' : undefined;
      },
      error: 'disk full',
    },
  ])('removes the pictures and the output after $case', async ({ prepare, error }) => {
    prepare();
    await expect(encodeDrawnVideo(options())).rejects.toSatisfy(
      (failure: unknown) => (failure instanceof Error ? failure.message : String(failure)) === error,
    );
    expect(device.files.has(output)).toBe(false);
    expect(leftovers()).toEqual([]);
  });

  it('stops before encoding when the signal fires while drawing, and cleans up', async () => {
    const controller = new AbortController();
    drawing = () => controller.abort();
    await expect(encodeDrawnVideo(options({ signal: controller.signal }))).rejects.toMatchObject({
      name: 'AbortError',
      message: 'cancelled',
    });
    expect(device.called('encode_overlay_video')).toEqual([]);
    expect(leftovers()).toEqual([]);
  });
});
