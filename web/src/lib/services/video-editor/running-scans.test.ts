import { describe, expect, it } from 'vitest';
import type { ValidationReport } from '$lib/precheck/types';
import { joinedBarPercent, joinScan, runningScans, stepBar } from './running-scans';

const report = { durationMs: 12000 } as ValidationReport;

describe('running scans', () => {
  it('lets a second editor join the scan under way without starting another', async () => {
    let starts = 0;
    let progress: (percent: number) => void = () => {};
    let finish: (value: ValidationReport) => void = () => {};
    const start = (onProgress: (percent: number) => void) => {
      starts += 1;
      progress = onProgress;
      return new Promise<ValidationReport>((resolve) => (finish = resolve));
    };
    const firstHeard: number[] = [];
    const first = joinScan('/videos/a.mp4', (p) => firstHeard.push(p), start);
    progress(40);

    const secondBar: number[] = [];
    const second = joinScan(
      '/videos/a.mp4',
      (p) => secondBar.push(joinedBarPercent(p, second.joinedAt)),
      start,
    );
    expect(starts).toBe(1);
    expect(second.joinedAt).toBe(40);
    progress(70);
    progress(100);
    expect(firstHeard).toEqual([40, 70, 100]);
    expect(secondBar).toEqual([30, 60]);

    finish(report);
    await expect(first.promise).resolves.toBe(report);
    await expect(second.promise).resolves.toBe(report);
    expect(runningScans.has('/videos/a.mp4')).toBe(false);
  });

  it('drops a failed scan, so that the next editor starts afresh', async () => {
    const failing = joinScan(
      '/videos/b.mp4',
      () => {},
      () => Promise.reject(new Error('model')),
    );
    await expect(failing.promise).rejects.toThrow('model');
    expect(runningScans.has('/videos/b.mp4')).toBe(false);
    let starts = 0;
    const again = joinScan(
      '/videos/b.mp4',
      () => {},
      () => {
        starts += 1;
        return Promise.resolve(report);
      },
    );
    await again.promise;
    expect(starts).toBe(1);
  });

  it('stops telling an editor that left', () => {
    let progress: (percent: number) => void = () => {};
    const heard: number[] = [];
    const scan = joinScan(
      '/videos/c.mp4',
      (p) => heard.push(p),
      (onProgress) => {
        progress = onProgress;
        return new Promise(() => {});
      },
    );
    progress(10);
    scan.leave();
    progress(20);
    expect(heard).toEqual([10]);
    runningScans.delete('/videos/c.mp4');
  });

  it('moves the bar by at least one point and 15 % of the gap, never back', () => {
    expect(stepBar(0, 60)).toBe(9);
    expect(stepBar(55, 60)).toBe(56);
    expect(stepBar(59.5, 60)).toBe(60);
    expect(stepBar(70, 60)).toBe(70);
  });
});
