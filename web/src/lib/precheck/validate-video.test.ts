import { afterEach, describe, expect, it, vi } from 'vitest';
import { IpcError } from '../native/core';
import { clearMocks, mockIpc, type MockIpc } from '../native/mock';
import { answer, box } from './test-support';
import { validateVideo } from './validate-video';

afterEach(() => clearMocks());

describe('validateVideo', () => {
  it('asks for the frames with motion probes and reports progress as a share', async () => {
    const calls: unknown[] = [];
    let ipc: MockIpc | undefined = undefined;
    ipc = mockIpc((cmd, args) => {
      calls.push([cmd, args]);
      const { onProgress } = args as { onProgress: string };
      for (let current = 1; current <= 4; current++) ipc!.sendToChannel(onProgress, { current, total: 4 });
      return answer(4, () => ({ horses: [box(0.5, 0.5, 0.2, 0.2)] }));
    });
    const onProgress = vi.fn();

    const report = await validateVideo('/videos/walk.mp4', { maxFrames: 180, onProgress });

    expect(calls).toEqual([
      [
        'validate_video_frames',
        {
          path: '/videos/walk.mp4',
          opts: {
            samplesPerSecond: null,
            maxFrames: 180,
            inputSize: null,
            scoreThreshold: null,
            motionProbes: 24,
          },
          onProgress: expect.stringMatching(/^__CHANNEL__:\d+$/) as unknown,
        },
      ],
    ]);
    expect(onProgress.mock.calls).toEqual([[0.25], [0.5], [0.75], [1]]);
    expect(report).toMatchObject({ framesSampled: 4, horseFrameCounts: { none: 0, one: 4, multiple: 0 } });
  });

  it('rejects with the native error text unchanged', async () => {
    mockIpc(() => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
      throw 'ffmpeg: cannot determine video duration';
    });
    await expect(validateVideo('/videos/broken.mp4')).rejects.toEqual(
      new IpcError('ffmpeg: cannot determine video duration', 'validate_video_frames'),
    );
  });
});
