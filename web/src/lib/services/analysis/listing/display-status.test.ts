import { describe, expect, it } from 'vitest';
import type { Analysis } from '$lib/services/analysis';
import { getAnalysisDisplayStatus, isAnalysisProcessing, isAnalysisResultUsable } from './display-status';

const record = (status: string | undefined, steps?: Record<string, unknown>): Analysis => ({
  analysisId: 'a',
  status,
  ...(steps ? { steps } : {}),
});

describe('display status and usable results', () => {
  it.each([
    // status, steps, display status, result usable
    ['completed', { left: 2, right: 1 }, 'warning', true],
    ['completed', { left: 0, right: 5 }, 'failed', false],
    ['completed', { left: 2, right: 2 }, 'completed', true],
    ['completed', { left: 2, right: 2, note: 'x' }, 'completed', true],
    ['completed', {}, 'failed', false],
    ['in_queue', undefined, 'processing', false],
    ['processing', { left: 3, right: 3 }, 'processing', false],
    ['pending', undefined, 'pending', false],
    [undefined, undefined, 'completed', true],
    ['archived', undefined, 'archived', true],
    ['failed', { left: 1, right: 1 }, 'failed', true],
    ['failed', undefined, 'failed', false],
    ['failed', { left: 0, right: 4 }, 'failed', false],
    ['warning', undefined, 'warning', true],
  ])('%s with steps %j shows %s, usable %s', (status, steps, display, usable) => {
    const analysis = record(status, steps);
    expect(getAnalysisDisplayStatus(analysis)).toBe(display);
    expect(isAnalysisResultUsable(analysis)).toBe(usable);
  });

  it.each([
    ['processing', true],
    ['in_queue', true],
    ['pending', false],
  ])('%s is processing: %s', (status, processing) => {
    expect(isAnalysisProcessing(record(status))).toBe(processing);
  });
});
