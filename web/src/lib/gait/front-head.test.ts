import { describe, expect, it } from 'vitest';
import { frontHeadFinding } from './front-head';
import { frontHeadAnalysis } from './test-analyses';

describe('frontHeadFinding', () => {
  it('counts a severe vertical finding on the other leg than the angle as moderate', () => {
    // Angle: right stance 1° higher (moderate, right). Vertical: left dips 2 against 4 (severe, left).
    const finding = frontHeadFinding(frontHeadAnalysis([10, 11], [2, 4]));
    expect(finding).toMatchObject({
      severity: 'moderate',
      side: 'right',
      legs: { left: 'moderate', right: 'moderate' },
      measured: true,
      vertical: { overall: 'severe', overallSide: 'left' },
      verticalCounted: 'moderate',
      verticalCapped: true,
      conflicting: true,
    });
    expect(finding.angle).toMatchObject({
      severity: 'moderate',
      rightFrontAffected: true,
      leftFrontAffected: false,
    });
  });

  it('takes the side from the vertical movement without an angle finding', () => {
    expect(frontHeadFinding(frontHeadAnalysis([10, 10], [4, 3]))).toMatchObject({
      severity: 'moderate',
      side: 'right',
      legs: { left: 'none', right: 'moderate' },
      verticalCounted: 'moderate',
      verticalCapped: false,
      conflicting: false,
    });
  });

  it('counts a severe vertical finding without an angle finding as moderate', () => {
    expect(frontHeadFinding(frontHeadAnalysis([10, 10], [2, 4]))).toMatchObject({
      severity: 'moderate',
      side: 'left',
      verticalCounted: 'moderate',
      verticalCapped: true,
      conflicting: false,
    });
  });

  it('is measured with an even angle alone, both legs sound', () => {
    const finding = frontHeadFinding(frontHeadAnalysis([10, 10], null));
    expect(finding.angle.rangePct).toBe(0);
    expect(finding).toMatchObject({
      measured: true,
      severity: 'none',
      side: null,
      legs: { left: 'none', right: 'none' },
    });
  });

  it('is not measured without data', () => {
    expect(frontHeadFinding({})).toMatchObject({ measured: false, severity: 'none', vertical: null });
    expect(frontHeadFinding(undefined).measured).toBe(false);
  });
});
