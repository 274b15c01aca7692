import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { mockFileServerBase } from '$lib/native/mock';
import { FAKE_BASE_DIRS, fakeDevice, type FakeDevice } from '$lib/native/testing';
import { nativeFailure } from '$lib/native/testing/fake-native';
import { makeCompatibilityCopy, MAX_VIDEO_BYTES, openVideo, takeClipAsFile } from './preparation';

const funnel = vi.hoisted(() => ({ trackAnalysisFunnel: vi.fn() }));
vi.mock('$lib/services/analysis/telemetry', () => funnel);

const VIDEO = '/home/rider/Videos/ride.mov';
let device: FakeDevice;

beforeEach(() => {
  vi.clearAllMocks();
  device = fakeDevice({ files: { [VIDEO]: 'video' } });
});
afterEach(() => device.dispose());

describe('opening a video', () => {
  it('plays one of up to 500 MiB from the local file server, refuses a larger one, and says why', async () => {
    let size = MAX_VIDEO_BYTES;
    const real = device.commands['plugin:fs|stat']!;
    device.commands['plugin:fs|stat'] = async (args) => ({ ...((await real(args)) as object), size });
    await expect(openVideo(VIDEO)).resolves.toEqual({
      source: mockFileServerBase + encodeURIComponent(VIDEO),
    });

    size = MAX_VIDEO_BYTES + 100 * 1048576;
    await expect(openVideo(VIDEO)).resolves.toEqual({ failure: 'videoEditor.tooLarge' });
    await expect(openVideo('/home/rider/Videos/gone.mov')).resolves.toEqual({
      failure: 'videoEditor.loadFailed',
    });
    expect(funnel.trackAnalysisFunnel.mock.calls).toEqual([
      ['video_too_large', { sizeMB: 600 }],
      ['video_load_failed', { error: 'No such file or directory (os error 2)' }],
    ]);
  });
});

describe('the compatibility copy', () => {
  it('answers the copy in the application data folder', async () => {
    device.commands.transcode_video_for_compatibility = (args) => args.outputPath;
    const copy = await makeCompatibilityCopy(VIDEO);
    expect(copy).toMatch(new RegExp(`^${FAKE_BASE_DIRS.AppData}/video_compat_\\d+\\.mp4$`));
    expect(device.called('transcode_video_for_compatibility')).toEqual([
      { inputPath: VIDEO, outputPath: copy },
    ]);
  });

  it('leaves no half-written copy behind when the transcode fails', async () => {
    device.commands.transcode_video_for_compatibility = (args) => {
      device.files.put(String(args.outputPath), 'partial');
      return nativeFailure('ffmpeg exited with status 1');
    };
    await expect(makeCompatibilityCopy(VIDEO)).rejects.toThrow('ffmpeg exited with status 1');
    expect([...device.files.files.keys()]).toEqual([VIDEO]);
  });
});

it('hands a clip over as an MP4 file named after it, and removes the clip', async () => {
  const clip = `${FAKE_BASE_DIRS.AppData}/trim_1.mp4`;
  device.files.put(clip, 'clip bytes');
  const file = await takeClipAsFile(clip);
  expect([file.name, file.type, file.size]).toEqual(['trim_1.mp4', 'video/mp4', 'clip bytes'.length]);
  expect(device.files.files.has(clip)).toBe(false);
});
