import { describe, expect, it } from 'vitest';
import { at, bobbingAnalysis, frontHeadAnalysis, LEFT, RIGHT } from './test-analyses';
import type { GaitAnalysis } from './types';
import {
  countFindings,
  hasAnalysisWarning,
  headBobbingLegMap,
  isLowQualityAnalysis,
  legReachLegMap,
  overallVerdict,
} from './verdict';

const openings = (...values: number[]) => values.map((maxAngle) => ({ maxAngle }));

describe('leg maps', () => {
  it('is grey with the reason noData when nothing was measured', () => {
    for (const map of [headBobbingLegMap({}), legReachLegMap(undefined)]) {
      expect(map).toEqual({
        legs: { leftFront: 'grey', rightFront: 'grey', leftHind: 'grey', rightHind: 'grey' },
        severity: 'grey',
        greyReason: 'noData',
      });
    }
  });

  it('marks the pelvis side on the hind legs and leaves the unmeasured front grey', () => {
    const pelvis = bobbingAnalysis('croup', at(LEFT, 10), at(RIGHT, 9));
    expect(headBobbingLegMap(pelvis)).toEqual({
      legs: { leftFront: 'grey', rightFront: 'grey', leftHind: 'none', rightHind: 'moderate' },
      severity: 'moderate',
      greyReason: 'noData',
    });
  });

  it('has no grey reason when all four legs were measured', () => {
    const analysis: GaitAnalysis = {
      frontLegAngles: { leftFrontFoot: openings(40), rightFrontFoot: openings(30) },
      rearLegAngles: { leftHindFoot: openings(30), rightHindFoot: openings(30) },
    };
    expect(legReachLegMap(analysis)).toEqual({
      legs: { leftFront: 'none', rightFront: 'severe', leftHind: 'none', rightHind: 'none' },
      severity: 'severe',
      greyReason: null,
    });
  });
});

describe('countFindings and overallVerdict', () => {
  it.each([
    ['nothing', {}, 0, 'none'],
    ['a moderate head finding', frontHeadAnalysis([10, 10], [4, 3]), 1, 'watch'],
    ['a backend "orange" joint verdict', { findings: { jointVerdict: 'orange' } }, 0, 'watch'],
    ['a backend "red" joint verdict', { findings: '{"jointVerdict":"red"}' }, 1, 'detected'],
    [
      'a severe vertical head finding alone, counted as moderate',
      frontHeadAnalysis([10, 10], [2, 4]),
      1,
      'watch',
    ],
    ['a severe head–withers finding', frontHeadAnalysis([10, 12], null), 1, 'detected'],
  ] as [string, GaitAnalysis, number, string][])('%s', (_, analysis, count, verdict) => {
    expect(countFindings(analysis)).toBe(count);
    expect(overallVerdict(analysis)).toBe(verdict);
  });
});

describe('hasAnalysisWarning', () => {
  it.each([
    [{ steps: { leftFront: 1, rightFront: 2 } }, true],
    [{ steps: { note: 'few' } }, true],
    [{ steps: { leftFront: 2, rightFront: 2 } }, false],
    [{}, false],
    [{ status: 'warning' }, true],
    [{ analysisWarning: 'E_FEW_STEPS' }, true],
    [undefined, false],
  ] as [GaitAnalysis | undefined, boolean][])('%j warns: %s', (analysis, warns) => {
    expect(hasAnalysisWarning(analysis)).toBe(warns);
  });
});

describe('isLowQualityAnalysis', () => {
  it.each([
    [{ videoQualityLabel: 'fair' }, true],
    [{ analysisQualityLabel: 'poor' }, true],
    [{ qualityScores: { videoQuality: { label: 'poor' } } }, true],
    [{ qualityScores: { analysisQuality: { label: 'fair' } } }, true],
    [{ videoQualityLabel: 'good', qualityScores: { videoQuality: { label: 'poor' } } }, false],
    [{ videoQualityLabel: 'good', analysisQualityLabel: 'excellent' }, false],
    [{}, false],
  ] as [GaitAnalysis, boolean][])('%j is low quality: %s', (analysis, low) => {
    expect(isLowQualityAnalysis(analysis)).toBe(low);
  });
});
