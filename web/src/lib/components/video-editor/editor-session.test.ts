import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FAKE_BASE_DIRS, fakeDevice, type FakeDevice } from '$lib/native/testing';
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
