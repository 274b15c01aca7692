import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { invoke, useApp } from '../harness/app.ts';

const here = dirname(fileURLToPath(import.meta.url));
const twoPass = join(here, '..', '..', '..', 'fixtures', 'clips', 'two-pass.mp4');

// Calls validate_video_frames with a progress channel and collects what arrives on it.
async function validate(app: WebdriverIO.Browser, path: string, opts: unknown) {
  return app.executeAsync(
    (path: string, opts: unknown, done: (r: unknown) => void) => {
      const ipc = (window as any).__PELMORA_IPC__;
      const progress: unknown[] = [];
      const channel = ipc.transformCallback((message: unknown) => progress.push(message));
      ipc.invoke('validate_video_frames', { path, opts, onProgress: `__CHANNEL__:${channel}` }).then(
        // Progress sent before the answer is delivered before it; the pause only guards a slow page.
        (value: unknown) => setTimeout(() => done({ ok: true, value, progress }), 100),
        (rejection: unknown) => done({ ok: false, rejection, progress }),
      );
    },
    path,
    opts,
  ) as Promise<{ ok: boolean; value?: any; rejection?: unknown; progress: any[] }>;
}

describe('on-device video check', () => {
  const app = useApp();

  test('the two-pass clip is validated with progress on the channel', async () => {
    const answer = await validate(app.current(), twoPass, { motionProbes: 2, inputSize: null });
    assert.equal(answer.ok, true, String(answer.rejection));
    const result = answer.value;
    assert.deepEqual([result.durationMs, result.videoWidth, result.videoHeight], [4000, 160, 96]);
    assert.equal(result.frames.length, 12);
    // The horse is out of view at both turns and in view on both passes.
    assert.deepEqual(
      result.frames.map((f: any) => f.horses.length),
      [0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1],
    );
    assert.equal(result.frames[3].appearance.version, 'appearance-grid-v2');
    assert.equal(result.frames[6].motion.width, 96);
    // The channel counts the twelve sampled frames and the two probes; a probe that ends before the
    // first frame is counted with that frame's message, so the count may open above one.
    const counts = answer.progress.map((message: { current: number; total: number }) => message.current);
    assert.ok(answer.progress.every((message: { total: number }) => message.total === 14), JSON.stringify(answer.progress));
    assert.ok(counts.length >= 12 && counts.every((count: number, i: number) => i === 0 || count > counts[i - 1]!), JSON.stringify(counts));
    assert.equal(counts.at(-1), 14);
  });

  test('a path that is not absolute is refused before ffmpeg runs', async () => {
    const answer = await validate(app.current(), '-i', {});
    assert.deepEqual({ ok: answer.ok, rejection: answer.rejection }, { ok: false, rejection: 'video path must be absolute: -i' });
    assert.deepEqual(answer.progress, []);
  });

  test('argument errors name the key and the command', async () => {
    assert.deepEqual(await invoke(app.current(), 'validate_video_frames', { path: twoPass }), {
      ok: false,
      rejection: 'invalid args `opts` for command `validate_video_frames`: command validate_video_frames missing required key opts',
    });
  });
});
