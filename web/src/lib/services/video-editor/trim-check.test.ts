import { describe, expect, it } from 'vitest';
import { pass } from '$lib/precheck/test-support';
import type { PrecheckWarning, Segment, ValidationReport } from '$lib/precheck/types';
import { trimAndCheck, trimArguments, type TrimCheckServices } from './trim-check';

const tooMany: PrecheckWarning[] = [{ severity: 'error', code: 'tooManyPasses', params: { count: 3 } }];
const clipReport = (warnings: PrecheckWarning[], passes = 2): ValidationReport =>
  ({
    durationMs: 20000,
    warnings,
    passes: [
      pass({ direction: 'leftToRight', startMs: 500, endMs: 3000 }),
      pass({ direction: 'rightToLeft', startMs: 3200, endMs: 6000 }),
      pass({ direction: 'leftToRight', startMs: 14000, endMs: 17000 }),
    ].slice(0, passes),
  }) as ValidationReport;

function services(reports: ValidationReport[], trimFails = false) {
  const log = { trims: [] as Segment[], checks: 0, removed: [] as string[], recuts: [] as Segment[] };
  let next = 0;
  const fake: TrimCheckServices = {
    newClipPath: () => Promise.resolve(`/data/trim_${++next}.mp4`),
    trim: (_input, _output, segment) => {
      log.trims.push(segment);
      return trimFails ? Promise.reject(new Error('ffmpeg failed')) : Promise.resolve();
    },
    check: () => Promise.resolve(reports[log.checks++]!),
    remove: (path) => {
      log.removed.push(path);
      return Promise.resolve();
    },
    onRecut: (segment) => void log.recuts.push(segment),
  };
  return { fake, log };
}

describe('trim and check', () => {
  it('reuses a given report of the whole video: no second check runs', async () => {
    const whole = clipReport([]);
    const { fake, log } = services([]);
    const result = await trimAndCheck(fake, '/v.mp4', { startMs: 200, endMs: 11850 }, whole);
    expect(result).toMatchObject({ ok: true, report: whole, clipPath: '/data/trim_1.mp4' });
    expect(log.checks).toBe(0);
  });

  it('cuts a clip that still holds three complete passes once more, and checks it again', async () => {
    const again = clipReport([], 2);
    const { fake, log } = services([clipReport(tooMany, 3), again]);
    const result = await trimAndCheck(fake, '/v.mp4', { startMs: 10000, endMs: 30000 });
    expect(log.trims).toEqual([
      { startMs: 10000, endMs: 30000 },
      { startMs: 10000, endMs: 16700 },
    ]);
    expect(log.removed).toEqual(['/data/trim_1.mp4']);
    expect(log.recuts).toEqual([{ startMs: 10000, endMs: 16700 }]);
    expect(result).toMatchObject({
      ok: true,
      clipPath: '/data/trim_2.mp4',
      report: again,
      recutFromPasses: 3,
      segment: { startMs: 10000, endMs: 16700 },
    });
  });

  it('re-cuts at most once', async () => {
    const { fake, log } = services([clipReport(tooMany, 3), clipReport(tooMany, 3)]);
    const result = await trimAndCheck(fake, '/v.mp4', { startMs: 10000, endMs: 30000 });
    expect(log.trims).toHaveLength(2);
    expect(result).toMatchObject({ ok: true, recutFromPasses: 3 });
  });

  it('removes the output of a failed trim', async () => {
    const { fake, log } = services([], true);
    expect(await trimAndCheck(fake, '/v.mp4', { startMs: 0, endMs: 8000 })).toEqual({ ok: false });
    expect(log.removed).toEqual(['/data/trim_1.mp4']);
  });

  it('keeps the clip with the message when its check fails', async () => {
    const { fake } = services([]);
    fake.check = () => Promise.reject(new Error('No progress from inference'));
    expect(await trimAndCheck(fake, '/v.mp4', { startMs: 0, endMs: 8000 })).toMatchObject({
      ok: true,
      report: null,
      checkError: 'No progress from inference',
    });
  });

  it.each([
    {
      segment: { startMs: 200.4, endMs: 11849.6 },
      args: { startMs: 200, endMs: 11850, cutStartMs: -1, cutEndMs: -1 },
    },
    {
      segment: { startMs: 0, endMs: 20000, cutStartMs: 4700.5, cutEndMs: 8300 },
      args: { startMs: 0, endMs: 20000, cutStartMs: 4701, cutEndMs: 8300 },
    },
  ])('sends whole milliseconds and -1 for no cut', ({ segment, args }) => {
    expect(trimArguments(segment)).toEqual(args);
  });
});
