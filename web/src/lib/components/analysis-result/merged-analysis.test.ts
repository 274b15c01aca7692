import { describe, expect, it } from 'vitest';
import { deriveStatus, isFailedAnalysis, mergeAnalysis, withLegAngleLists } from './merged-analysis';

const record = (fields: Record<string, unknown> = {}) => ({ analysisId: 'a1', ...fields });

describe('the merged analysis of the result page', () => {
  it.each([
    { status: 'completed', steps: { a: 2, b: 0 }, shown: 'failed' },
    { status: 'completed', steps: { a: 0, b: 0 }, shown: 'failed' },
    { status: 'completed', steps: { a: 1, b: 2 }, shown: 'warning' },
    { status: 'completed', steps: { a: 2, b: 2 }, shown: 'completed' },
    { status: 'completed', steps: { a: 3, note: 'x', b: 'y' }, shown: 'warning' },
    { status: 'completed', steps: {}, shown: 'failed' },
    { status: 'warning', steps: { a: 9, b: 9 }, shown: 'warning' },
    { status: 'failed', steps: { a: 9, b: 9 }, shown: 'failed' },
    { status: 'processing', steps: undefined, shown: 'processing' },
    { status: undefined, steps: undefined, shown: 'completed' },
  ])('record $status with steps $steps shows as $shown', ({ status, steps, shown }) => {
    const result = steps === undefined ? {} : { steps };
    expect(deriveStatus(record({ status }), result)).toBe(shown);
  });

  it("takes the result's status when the record has none", () => {
    expect(deriveStatus(record(), { status: 'pending' })).toBe('pending');
    expect(deriveStatus(record(), null)).toBe('completed');
  });

  it("keeps the record's own fields over the result document's, and the warning of either", () => {
    const merged = mergeAnalysis(
      record({
        horseId: 'h1',
        gait: 'trot',
        direction: 'left_to_right',
        createdAt: '2026-01-02T10:00:00Z',
        status: 'completed',
        errorMessage: '',
        fps: 30,
      }),
      {
        analysisId: 'other',
        horseId: 'h2',
        gait: 'walk',
        direction: 'right_to_left',
        createdAt: '2020-01-01T00:00:00Z',
        fps: 60,
        analysisWarning: 'E_FEW_STEPS',
        errorMessage: 'from the result',
        steps: { a: 5 },
      },
    );
    expect(merged).toMatchObject({
      id: 'a1',
      analysisId: 'a1',
      horseId: 'h1',
      gait: 'trot',
      direction: 'left_to_right',
      createdAt: '2026-01-02T10:00:00Z',
      fps: 60,
      status: 'completed',
      analysisWarning: 'E_FEW_STEPS',
      errorMessage: 'from the result',
    });
  });

  it('adds per-foot angle lists from the step lists, empty for a missing list', () => {
    const result = withLegAngleLists({
      frontLegAngles: {
        rightFrontFoot: [
          { maxAngle: 150, frame: 10 },
          { maxAngle: 152, frame: 40 },
        ],
        leftFrontFoot: [{ maxAngle: 149, frame: 25 }],
      },
    });
    expect(result.angles).toEqual({ rightfront: [150, 152], leftfront: [149], righthind: [], lefthind: [] });
    expect(result.angleFrames).toEqual({
      rightfront: [10, 40],
      leftfront: [25],
      righthind: [],
      lefthind: [],
    });
    const existing = { angles: { rightfront: [1] }, frontLegAngles: {} };
    expect(withLegAngleLists(existing)).toBe(existing);
  });

  it('counts as failed with a zero step count even when the status says otherwise', () => {
    expect(isFailedAnalysis(mergeAnalysis(record({ status: 'warning' }), { steps: { a: 3, b: 0 } }))).toBe(
      true,
    );
    expect(isFailedAnalysis(mergeAnalysis(record({ status: 'warning' }), { steps: { a: 3 } }))).toBe(false);
  });
});
