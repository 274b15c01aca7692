import { describe, expect, it } from 'vitest';
import type { Horse } from '$lib/services/horses';
import { strideAnalysis } from '$lib/gait/test-analyses';
import {
  askAiLink,
  compareLink,
  headWitherAnomalies,
  levelStyle,
  newAnalysisLink,
  resultView,
} from './result-view';
import type { MergedAnalysis } from './merged-analysis';

const horse = (fields: Partial<Horse> = {}) => ({ horseId: 'h 1', name: 'Aurora', ...fields }) as Horse;
const analysis = (fields: Record<string, unknown> = {}) =>
  ({ id: 'a1', analysisId: 'a1', status: 'completed', ...fields }) as MergedAnalysis;

describe('result tabs', () => {
  it.each([
    ['grey', 'analysisDetails.cardBadge.notJudged', 5, 'border-muted-foreground/30'],
    ['severe', 'analysisDetails.cardBadge.anomaliesDetected', 2, 'border-red-500'],
    ['moderate', 'analysisDetails.cardBadge.anomaliesDetected', 3, 'border-orange-500'],
    ['mild', 'analysisDetails.cardBadge.anomaliesDetected', 3, 'border-orange-500'],
    ['none', 'analysisDetails.cardBadge.noIssues', 1, 'border-green-500'],
  ])('level %s: badge %s, diagram level %i, border %s', (level, badgeKey, diagramLevel, border) => {
    expect(levelStyle(level)).toMatchObject({ badgeKey, diagramLevel, border });
  });

  it.each([
    [analysis({ gait: 'trot & walk' }), '/app/horses/h%201?tab=analyses&compare=a1&gait=trot%20%26%20walk'],
    [analysis(), '/app/horses/h%201?tab=analyses&compare=a1'],
  ])('links the comparison of %j', (merged, link) => {
    expect(compareLink(horse(), merged)).toBe(link);
  });

  it('asks the assistant with the horse, the analysis, the topic and a new chat, in this order', () => {
    expect(askAiLink(horse(), 'a1', 'legReach')).toBe(
      '/app/chat?horseId=h%201&analysisId=a1&topic=legReach&new=1',
    );
  });

  it.each([
    [horse(), '/app/analyses/new?horse=h%201'],
    [horse({ isShared: true, access: { analyses: 'view' } } as Partial<Horse>), null],
    [horse({ horseId: '' }), null],
    [null, null],
  ])('offers a new analysis to %j: %s', (owner, link) => {
    expect(newAnalysisLink(owner)).toBe(link);
  });

  it('gives no findings and no assistant without positions or chart data, and names a grey reason once', () => {
    const view = resultView(analysis({ jointStats: {} }), horse());
    expect([view.hasData, view.insights, view.mayAskAi]).toEqual([false, null, false]);
    expect(view.greyReasons).toEqual(['noData']);
  });

  it('keeps the assistant from a horse shared with the user', () => {
    const data = analysis({ chartData: { '0': {} } });
    expect(resultView(data, horse()).mayAskAi).toBe(true);
    expect(resultView(data, horse({ isShared: true })).mayAskAi).toBe(false);
  });

  it('turns a head–withers finding into one anomaly on the higher side, and none without a finding', () => {
    const [anomaly] = headWitherAnomalies(strideAnalysis(10, 11));
    expect(anomaly).toMatchObject({
      anomalyType: 'head_wither_angle_asymmetry',
      affectedLeg: 'right_front',
      details: { metric: 'pctOfVerticalRange', angleDifferenceDeg: 1 },
    });
    expect(anomaly?.severity).not.toBe('none');
    expect(headWitherAnomalies(strideAnalysis(11, 10))[0]?.affectedLeg).toBe('left_front');
    expect(headWitherAnomalies(strideAnalysis(10, 10))).toEqual([]);
  });
});
