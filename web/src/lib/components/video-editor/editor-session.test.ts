import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FAKE_BASE_DIRS, fakeDevice, type FakeDevice } from '$lib/native/testing';
import type { FrameValidationResult } from '$lib/native/video';
import { answer, box, horseGrid } from '$lib/precheck/test-support';
import { EditorSession } from './editor-session.svelte';

vi.mock('$lib/services/analysis/telemetry', () => ({ trackAnalysisFunnel: vi.fn() }));

const VIDEO = '/home/rider/Videos/ride.mov';
let device: FakeDevice;
// The transcode under way, ended by the test.
let transcodeDone: () => void;

beforeEach(() => {
  device = fakeDevice({ files: { [VIDEO]: 'hevc video' } });
  device.commands.transcode_video_for_compatibility = (args) =>
    new Promise((resolve) => {
      transcodeDone = () => {
        device.files.put(String(args.outputPath), 'h264 copy');
        resolve(null);
      };
    });
});
afterEach(() => device.dispose());

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const compatCopies = () =>
  [...device.files.files.keys()].filter((path) => path.startsWith(`${FAKE_BASE_DIRS.AppData}/video_compat_`));

function session() {
  const editor = new EditorSession({ onCancel: vi.fn(), onVideoProcessed: vi.fn() });
  editor.loadedPath = VIDEO;
  return editor;
}

describe('the compatibility copy', () => {
  it('made while the editor is open is loaded in place of the video, and goes when it closes', async () => {
    const editor = session();
    const reencoding = editor.reencode();
    await settle();
    transcodeDone();
    await reencoding;
    const [copy] = compatCopies();
    expect(copy).toMatch(/\/video_compat_\d+\.mp4$/);
    expect(editor.loadedPath).toBe(copy);

    editor.close();
    await settle();
    expect(compatCopies()).toEqual([]);
  });

  it('finished after the editor was closed is removed, not kept in the application data', async () => {
    const editor = session();
    const reencoding = editor.reencode();
    await settle();
    editor.close();
    await settle();
    transcodeDone();
    await reencoding;

    expect(compatCopies()).toEqual([]);
    expect(editor.loadedPath).toBe(VIDEO);
    expect(editor.reencoding).toBe(false);
    expect([...device.files.files.keys()]).toEqual([VIDEO]);
  });
});

// 36 frames over 12 s: out of view, across to the right, out of view, back to the left; the part
// kept is 0.3 s to 11.033 s, so the clip is trimmed and checked again.
function twoPasses(): FrameValidationResult {
  const track = (i: number) =>
    i >= 3 && i <= 15 ? 0.02 + (i - 3) * 0.08 : i >= 19 && i <= 31 ? 0.98 - (i - 19) * 0.08 : null;
  return answer(
    36,
    (i) => {
      const x = track(i);
      if (x === null) return {};
      return { horses: [box(x, 0.55, 0.2, 0.3)], appearance: horseGrid([120, 72, 40], [60, 130, 200]) };
    },
    { durationMs: 12000 },
  );
}

// A video element that has read the header of a 12 s 720p video, and presents frames only when the
// test hands them over.
function loadedVideo() {
  let onFrame: ((now: number, meta: { mediaTime: number }) => void) | null = null;
  const video = {
    duration: 12,
    videoWidth: 1280,
    videoHeight: 720,
    currentTime: 0,
    muted: false,
    play: () => Promise.resolve(),
    pause: () => {},
    requestVideoFrameCallback: (callback: typeof onFrame) => {
      onFrame = callback;
      return 1;
    },
    cancelVideoFrameCallback: () => {},
  };
  const presentFrames = (count: number, fps: number) => {
    for (let k = 0; k < count; k++) onFrame?.(0, { mediaTime: k / fps });
  };
  return { element: video as unknown as HTMLVideoElement, presentFrames };
}

const until = async (what: string, condition: () => boolean) => {
  for (let i = 0; i < 200 && !condition(); i++) await new Promise((resolve) => setTimeout(resolve, 5));
  if (!condition()) throw new Error(`never: ${what}`);
};

describe('the automatic preparation', () => {
  const CLIP = '/home/rider/Videos/walk.mp4';
  let scanDone: (answer: FrameValidationResult) => void;

  beforeEach(() => {
    device.files.put(CLIP, 'h264 video');
    device.commands.validate_video_frames = (args) =>
      args.path === CLIP ? new Promise((resolve) => (scanDone = resolve)) : twoPasses();
    device.commands.trim_video = (args) => {
      device.files.put(String(args.outputPath), 'trimmed');
      return args.outputPath;
    };
  });

  it('scans the file as soon as it opens, and trims without waiting for the frame rate', async () => {
    const editor = new EditorSession({ onCancel: vi.fn(), onVideoProcessed: vi.fn() });
    const video = loadedVideo();
    editor.attach(video.element);

    await editor.load(CLIP);
    // The web view has not read the video's header yet, and the scan already runs with its bar.
    await until('the scan starts', () => device.called('validate_video_frames').length === 1);
    expect(device.called('validate_video_frames')[0]!.path).toBe(CLIP);
    expect(editor.preparing).toBe(true);

    void editor.onMetadata();
    scanDone(twoPasses());
    await until('the clip is trimmed', () => device.called('trim_video').length === 1);
    await until('the clip is checked', () => device.called('validate_video_frames').length === 2);
    // The rate is still being measured: the clip waits for it, and the scan ran once only.
    expect(editor.clipPath).toBeNull();
    expect(device.called('validate_video_frames')[0]!.opts).toMatchObject({ maxFrames: 180 });

    video.presentFrames(12, 25);
    await until('the preparation ends', () => editor.prepared);
    expect(editor.clipMeta).toMatchObject({ width: 1280, height: 720, fps: 25 });
    expect(editor.clipMeta?.duration).toBeCloseTo(10.733, 6);
    expect(editor.autoSegment).toEqual({ startMs: 300, endMs: 11033 });
    expect(device.called('validate_video_frames')).toHaveLength(2);
    expect(editor.preparing).toBe(false);
    editor.close();
  });

  it('drops the scan of a video the web view cannot decode, and scans its copy instead', async () => {
    device.commands.validate_video_frames = () => new Promise(() => {});
    const editor = session();
    await editor.load(VIDEO);
    expect(editor.preparing).toBe(true);

    editor.onDecodeError();
    await settle();
    expect(editor.preparing).toBe(false);
    expect(editor.reencoding).toBe(true);
    transcodeDone();
    await until('the copy is scanned', () => device.called('validate_video_frames').length === 2);
    const [copy] = compatCopies();
    expect(device.called('validate_video_frames').map((call) => call.path)).toEqual([VIDEO, copy]);
    expect(editor.preparing).toBe(true);
    editor.close();
    expect(editor.preparing).toBe(false);
  });
});
