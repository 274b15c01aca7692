// The pre-check against labelled clips: each clip is validated through the page's bridge in the
// running application, and the answer goes through the same report, warning and segment code that
// the page runs. The labels come from the motion that drew each clip and the sampling plan. Each
// test file checks the clips that one question selects.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { useApp } from './app.ts';
import type { FrameValidationResult } from '../../../web/src/lib/native/video.ts';
import * as contrast from '../../../web/src/lib/precheck/contrast.ts';
import { buildValidationReport } from '../../../web/src/lib/precheck/report.ts';
import { suggestSegment } from '../../../web/src/lib/precheck/segment.ts';
import { frameExtractOptions } from '../../../web/src/lib/precheck/validate-video.ts';

const here = dirname(fileURLToPath(import.meta.url));
const fixtures = join(here, '..', '..', '..', 'fixtures', 'precheck');

interface LabelledPass {
  direction: string;
  first: number;
  last: number;
  startMs: number;
  endMs: number;
}

export interface LabelledClip {
  file: string;
  about: string;
  durationMs: number;
  frames: number;
  sampleDtMs: number;
  passes: LabelledPass[];
  pair: [number, number] | null;
  cut: boolean;
  headline: string;
}

const labels = JSON.parse(readFileSync(join(fixtures, 'labels.json'), 'utf8')) as { clips: LabelledClip[] };

// Calls the validation from the page, as the pre-check does, with a progress channel.
async function validate(app: WebdriverIO.Browser, path: string) {
  return app.executeAsync(
    (path: string, opts: unknown, done: (r: unknown) => void) => {
      const ipc = (window as any).__PELMORA_IPC__;
      const channel = ipc.transformCallback(() => {});
      ipc.invoke('validate_video_frames', { path, opts, onProgress: `__CHANNEL__:${channel}` }).then(
        (value: unknown) => done({ ok: true, value }),
        (rejection: unknown) => done({ ok: false, rejection }),
      );
    },
    path,
    frameExtractOptions({}),
  ) as Promise<{ ok: boolean; value?: FrameValidationResult; rejection?: unknown }>;
}

const headlineOf = (warnings: { severity: string; code: string }[]) =>
  (warnings.find((w) => w.severity === 'error') ?? warnings[0])?.code ?? null;

/** Checks every labelled clip that `select` takes, each in a test of its own. */
export function checkLabelledClips(title: string, select: (clip: LabelledClip) => boolean) {
  describe(title, () => {
    const app = useApp();

    for (const clip of labels.clips.filter(select)) {
      test(`${clip.file}: ${clip.about}`, async () => {
        const answer = await validate(app.current(), join(fixtures, 'clips', clip.file));
        assert.equal(answer.ok, true, String(answer.rejection));
        const result = answer.value!;
        const report = buildValidationReport(result, {}, contrast);
        const segment = suggestSegment(report);
        const dt = report.sampleDtMs;

        const rows = [
          ['', 'expected', 'found'],
          ['frames', clip.frames, result.frames.length],
          ...Array.from({ length: Math.max(clip.passes.length, report.passes.length) }, (_, i) => {
            const want = clip.passes[i];
            const got = report.passes[i];
            return [
              `pass ${i}`,
              want ? `${want.direction} ${want.startMs}–${want.endMs}` : '—',
              got ? `${got.direction} ${got.startMs}–${got.endMs}` : '—',
            ];
          }),
          ['headline', clip.headline, headlineOf(report.warnings)],
          ['pair', clip.pair ? `${clip.pair.join(' and ')}${clip.cut ? ', cut' : ''}` : 'none', segment ? JSON.stringify(segment) : 'none'],
          ['warnings', '', report.warnings.map((w) => w.code).join(', ')],
        ];
        console.log(`\n${clip.file} (${clip.about})\n${rows.map((r) => r.map(String).map((c) => c.padEnd(34)).join('')).join('\n')}`);

        assert.equal(result.frames.length, clip.frames);
        assert.equal(result.durationMs, clip.durationMs);
        assert.deepEqual(
          report.passes.map((p) => p.direction),
          clip.passes.map((p) => p.direction),
        );
        // Start and end may differ by one sampled frame (a sliver of the box at the edge).
        report.passes.forEach((found, i) => {
          const want = clip.passes[i]!;
          assert.ok(Math.abs(found.startMs - want.startMs) <= dt + 1, `pass ${i} starts at ${found.startMs}, not ${want.startMs}`);
          assert.ok(Math.abs(found.endMs - want.endMs) <= dt + 1, `pass ${i} ends at ${found.endMs}, not ${want.endMs}`);
        });
        assert.equal(headlineOf(report.warnings), clip.headline);

        if (!clip.pair) {
          assert.equal(segment, null);
          return;
        }
        assert.ok(segment, 'no segment proposed');
        const [a, b] = clip.pair.map((i) => clip.passes[i]!);
        assert.ok(segment.startMs <= a!.startMs + dt && segment.endMs >= b!.endMs - dt, 'the segment leaves out part of its passes');
        clip.passes.forEach((other, i) => {
          if (i < clip.pair![0]) assert.ok(segment.startMs >= other.endMs - dt, `the segment reaches into pass ${i}`);
          if (i > clip.pair![1]) assert.ok(segment.endMs <= other.startMs + dt, `the segment reaches into pass ${i}`);
        });
        assert.equal(segment.cutStartMs !== undefined, clip.cut);
      });
    }
  });
}
