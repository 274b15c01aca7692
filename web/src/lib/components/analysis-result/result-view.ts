// What the result tabs derive from the merged analysis: the leg maps, the marks of each level, the
// tab bar and the addresses the cards link to.

import type { ResolvedPathname } from '$app/types';
import { pelvisBobbing } from '$lib/gait/bobbing';
import { buildInsightInput, buildInsights, type Insights } from '$lib/gait/insights';
import { jointsLegMap } from '$lib/gait/joint-findings';
import type { LegMap } from '$lib/gait/levels';
import { legReachSummary } from '$lib/gait/reach';
import { headWitherSummary } from '$lib/gait/front-head';
import type { Anomaly, GaitAnalysis } from '$lib/gait/types';
import { headBobbingLegMap, legReachLegMap } from '$lib/gait/verdict';
import { query, routes } from '$lib/routes';
import { getHorseAccess, hasEditAccess, type Horse } from '$lib/services/horses';
import type { MergedAnalysis } from './merged-analysis';

export interface LevelStyle {
  dot: string;
  border: string;
  badgeKey: string;
  badge: string;
  diagramLevel: number;
}

const GREY: LevelStyle = {
  dot: 'bg-muted-foreground/50',
  border: 'border-muted-foreground/30',
  badgeKey: 'analysisDetails.cardBadge.notJudged',
  badge: 'bg-muted text-muted-foreground',
  diagramLevel: 5,
};

/** The marks of a level; anything unknown counts as not measured. */
export function levelStyle(level: string | null | undefined): LevelStyle {
  switch (level) {
    case 'severe':
      return {
        dot: 'bg-red-500',
        border: 'border-red-500',
        badgeKey: 'analysisDetails.cardBadge.anomaliesDetected',
        badge: 'bg-red-500 text-white',
        diagramLevel: 2,
      };
    case 'moderate':
    case 'mild':
      return {
        dot: 'bg-orange-500',
        border: 'border-orange-500',
        badgeKey: 'analysisDetails.cardBadge.anomaliesDetected',
        badge: 'bg-orange-500 text-white',
        diagramLevel: 3,
      };
    case 'none':
      return {
        dot: 'bg-green-500',
        border: 'border-green-500',
        badgeKey: 'analysisDetails.cardBadge.noIssues',
        badge: 'bg-green-600 text-white',
        diagramLevel: 1,
      };
    default:
      return GREY;
  }
}

/** The four leg levels of `horse-body-diagram` for a leg map. */
export function diagramLevels(map: LegMap) {
  const level = (key: keyof LegMap['legs']) => levelStyle(map.legs[key]).diagramLevel;
  return {
    anomalyLeftFront: level('leftFront'),
    anomalyRightFront: level('rightFront'),
    anomalyLeftHind: level('leftHind'),
    anomalyRightHind: level('rightHind'),
  };
}

export type ResultTabValue = 'general' | 'head-bobbing' | 'leg-angles' | 'angles-per-time';
export type AreaTopic = 'summary' | 'headBobbing' | 'legReach' | 'joints';

export interface ResultView {
  headMap: LegMap;
  reachMap: LegMap;
  jointsMap: LegMap;
  pelvisSide: 'left' | 'right' | null;
  pelvisLevel: string | null;
  reach: ReturnType<typeof legReachSummary>;
  hasData: boolean;
  insights: Insights | null;
  mayAskAi: boolean;
  greyReasons: string[];
  headWitherAnomalies: Anomaly[];
}

/** The head–withers finding as a backend-style anomaly, for the list beside the angle chart. */
export function headWitherAnomalies(analysis: GaitAnalysis): Anomaly[] {
  const summary = headWitherSummary(analysis);
  if (summary.severity === 'none' || summary.rangePct === null) return [];
  return [
    {
      anomalyType: 'head_wither_angle_asymmetry',
      affectedLeg: summary.leftFrontAffected ? 'left_front' : 'right_front',
      severity: summary.severity,
      details: {
        metric: 'pctOfVerticalRange',
        symmetryIndex: summary.rangePct,
        angleDifferenceDeg: summary.angleDiff,
      },
    },
  ];
}

export function resultView(analysis: MergedAnalysis, horse: Horse | null): ResultView {
  const gait = analysis as unknown as GaitAnalysis;
  const headMap = headBobbingLegMap(gait);
  const reachMap = legReachLegMap(gait);
  const jointsMap = jointsLegMap(gait);
  const pelvis = pelvisBobbing(gait);
  const hasData = !!analysis.stabilizedBodyPartsData || !!analysis.chartData;
  const reasons = [headMap, reachMap, jointsMap].map((map) => map.greyReason).filter((reason) => !!reason);
  return {
    headMap,
    reachMap,
    jointsMap,
    pelvisSide: pelvis && pelvis.overall !== 'none' ? pelvis.overallSide : null,
    pelvisLevel: pelvis?.overall ?? null,
    reach: legReachSummary(gait),
    hasData,
    insights: hasData ? buildInsights(buildInsightInput(gait, horse?.name)) : null,
    mayAskAi: !!horse?.horseId && !horse.isShared && hasData,
    greyReasons: [...new Set(reasons as string[])],
    headWitherAnomalies: headWitherAnomalies(gait),
  };
}

export const askAiLink = (horse: Horse, analysisId: string, topic: AreaTopic): ResolvedPathname =>
  routes.chat(query({ horseId: horse.horseId, analysisId, topic, new: '1' }));

/** The new-analysis address, when the user may analyse this horse. */
export function newAnalysisLink(horse: Horse | null): ResolvedPathname | null {
  if (!horse?.horseId || !hasEditAccess(getHorseAccess(horse), 'analyses')) return null;
  return routes.newAnalysis(query({ horse: horse.horseId }));
}

export function compareLink(horse: Horse | null, analysis: MergedAnalysis): ResolvedPathname | null {
  if (!horse?.horseId) return null;
  return routes.horse(
    horse.horseId,
    query({ tab: 'analyses', compare: analysis.analysisId, gait: analysis.gait }),
  );
}
