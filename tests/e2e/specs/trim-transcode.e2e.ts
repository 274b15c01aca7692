// Cutting and re-encoding a video through the page's bridge in the running application, with the
// real ffmpeg. The videos are copied into the application's data folder first, where the page's
// own files and the outputs of both commands live.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { invoke, paths, useApp } from '../harness/app.ts';

const here = dirname(fileURLToPath(import.meta.url));
const fixtures = join(here, '..', '..', '..', 'fixtures');

const clip = join(paths.appData, 'two-pass-720p.mp4');
const oddClip = join(paths.appData, 'odd-size.mp4');

function probe(video: string, entries: string): string {
  return execFileSync('ffprobe', ['-v', 'error', '-show_entries', entries, '-of', 'compact=p=0', video], {
    encoding: 'utf8',
  }).trim();
}

const durationOf = (video: string) => Number(probe(video, 'format=duration').replace('duration=', ''));

// The arguments of trim_video; -1 and -1 leave nothing out.
const trimArgs = (
  outputPath: string,
  startMs: number,
  endMs: number,
  cutStartMs = -1,
  cutEndMs = -1,
  inputPath = clip,
) => ({ inputPath, outputPath, startMs, endMs, cutStartMs, cutEndMs });

const leftovers = () => readdirSync(paths.appData).filter((name) => name.includes('_trim_'));

describe('trimming and re-encoding a video', () => {
  const app = useApp();

  before(() => {
    mkdirSync(paths.appData, { recursive: true });
    copyFileSync(join(fixtures, 'precheck', 'clips', 'two-pass-720p.mp4'), clip);
    copyFileSync(join(fixtures, 'clips', 'odd-size.mp4'), oddClip);
  });

  // The clip has a key frame every second and every cut starts on one, so the lengths are exact.
  // A cut starting between key frames would begin at the one before it and run up to a second longer.
  test('trim_video keeps the asked range, with and without an inner cut', async () => {
    const cases = [
      { name: 'trim_1.mp4', args: [2000, 11000], seconds: 9 },
      { name: 'trim_2.mp4', args: [1000, 13000, 4000, 7000], seconds: 9 },
      { name: 'trim_3.mp4', args: [0, 14000, 2000, 12000], seconds: 4 },
    ] as const;
    for (const c of cases) {
      const output = join(paths.appData, c.name);
      const [start, end, cutStart, cutEnd] = c.args as readonly number[];
      const answer = await invoke(
        app.current(),
        'trim_video',
        trimArgs(output, start, end, cutStart, cutEnd),
      );
      assert.deepEqual(answer, { ok: true, value: output });
      const seconds = durationOf(output);
      assert.ok(Math.abs(seconds - c.seconds) < 0.05, `${c.name}: ${seconds} s, expected ${c.seconds} s`);
      assert.equal(probe(output, 'stream=codec_name,width,height'), 'codec_name=h264|width=1280|height=720');
    }
    assert.deepEqual(leftovers(), []);
  });

  test('transcode_video_for_compatibility makes an even-sized 4:2:0 H.264 copy without audio', async () => {
    assert.equal(
      probe(oddClip, 'stream=codec_name,width,height,pix_fmt'),
      'codec_name=h264|width=161|height=97|pix_fmt=yuv444p',
    );
    const output = join(paths.appData, `video_compat_${Date.now()}.mp4`);
    const args = { inputPath: oddClip, outputPath: output };
    const answer = await invoke(app.current(), 'transcode_video_for_compatibility', args);
    assert.deepEqual(answer, { ok: true, value: output });
    // One stream only: the video.
    assert.equal(
      probe(output, 'stream=codec_type,codec_name,width,height,pix_fmt'),
      'codec_name=h264|codec_type=video|width=160|height=96|pix_fmt=yuv420p',
    );
    assert.equal(probe(output, 'format=format_name'), 'format_name=mov,mp4,m4a,3gp,3g2,mj2');
  });

  test('paths outside the allowed folders or with a line break are refused and nothing is written', async () => {
    const before = readdirSync(paths.appData).sort();
    const downloads = join(paths.home, 'Downloads', 'trim.mp4');
    const elsewhere = join(paths.root, 'trim.mp4');
    const climbing = `${paths.appData}/../trim.mp4`;
    const brokenFolder = join(paths.appData, 'a\nb');
    const unwritten = join(paths.appData, 'x.mp4');
    const outside = (path: string) => `video output path must lie in the application data directory: ${path}`;
    const control = 'video path must not contain control characters';
    // Each call, its refusal, and a path that must not exist afterwards.
    const cases: [string, object, string, string][] = [
      ['trim_video', trimArgs(downloads, 0, 2000), outside(downloads), downloads],
      ['trim_video', trimArgs(elsewhere, 0, 9000, 2000, 3000), outside(elsewhere), elsewhere],
      [
        'trim_video',
        trimArgs(climbing, 0, 2000),
        outside(climbing),
        join(dirname(paths.appData), 'trim.mp4'),
      ],
      ['trim_video', trimArgs(join(brokenFolder, 'trim.mp4'), 0, 9000, 2000, 3000), control, brokenFolder],
      ['trim_video', trimArgs(unwritten, 0, 2000, -1, -1, `${clip}\n`), control, unwritten],
      [
        'trim_video',
        trimArgs(unwritten, 0, 2000, -1, -1, 'two-pass-720p.mp4'),
        'video path must be absolute: two-pass-720p.mp4',
        unwritten,
      ],
      [
        'transcode_video_for_compatibility',
        { inputPath: oddClip, outputPath: downloads },
        outside(downloads),
        downloads,
      ],
      [
        'transcode_video_for_compatibility',
        { inputPath: oddClip, outputPath: join(paths.appData, 'compat\r.mp4') },
        control,
        join(paths.appData, 'compat\r.mp4'),
      ],
      // Another text for the input file itself.
      [
        'transcode_video_for_compatibility',
        { inputPath: oddClip, outputPath: `${paths.appData}/./odd-size.mp4` },
        'Compatibility output must differ from the input',
        '',
      ],
    ];
    for (const [cmd, args, rejection, written] of cases) {
      const answer = await invoke(app.current(), cmd, args);
      assert.deepEqual(answer, { ok: false, rejection }, JSON.stringify(args));
      if (written) assert.equal(existsSync(written), false, written);
    }
    assert.deepEqual(readdirSync(paths.appData).sort(), before);
    assert.equal(probe(oddClip, 'stream=pix_fmt'), 'pix_fmt=yuv444p');
  });
});
