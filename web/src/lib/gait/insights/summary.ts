// The summary card: one area per section with its verdict line, and the next steps.

import { allJointHistoryDates } from '../joint-findings';
import type { InsightArea, InsightLine } from '../types';
import type { InsightFacts } from './facts';
import { historyLines } from './history';
import { displayLevel, keyParam, legParam, line, pickVariant } from './lines';

type Finding = 'moderate' | 'severe';

function headArea(facts: InsightFacts): InsightArea {
  const { front, pelvis, name } = facts;
  const level = facts.levels.head;
  const frontHead = facts.input.frontHead;
  // The legs involved, each with its own level.
  const involved: { leg: { key: string }; level: Finding }[] = [];
  if (front.severity !== 'none' && front.side) {
    involved.push({ leg: legParam(front.side, 'front'), level: front.severity });
  }
  const verticalSide = frontHead.vertical?.overallSide;
  const verticalLevel = displayLevel(frontHead.verticalCounted);
  if (frontHead.conflicting && verticalSide && verticalLevel !== 'none') {
    involved.push({ leg: legParam(verticalSide, 'front'), level: verticalLevel });
  }
  if (pelvis.severity !== 'none' && pelvis.side) {
    involved.push({ leg: legParam(pelvis.side, 'hind'), level: pelvis.severity });
  }

  const lines: InsightLine[] = [];
  if (level === 'none') {
    lines.push(line('report.headNone', undefined, { severity: 'none' }));
  } else if (involved.length === 2 && involved[0]!.level === involved[1]!.level) {
    lines.push(
      line(
        `report.headLegs.${level}`,
        { name, legs: { keys: involved.map((i) => i.leg.key) } },
        { severity: level },
      ),
    );
  } else if (involved.length > 0) {
    for (const { leg, level: legLevel } of involved) {
      lines.push(line(`report.headLeg.${legLevel}`, { name, leg }, { severity: legLevel }));
    }
  } else {
    lines.push(line('report.headGeneric', { name }, { severity: level }));
  }
  lines.push(...historyLines(facts.findings, ['head', 'pelvis']));
  return { area: 'headBobbing', severity: level, tab: 'head-bobbing', lines };
}

function reachArea(facts: InsightFacts): InsightArea {
  const records = [facts.reach.front, facts.reach.hind];
  const uneven = records.filter((record) => record.left !== null && record.severity !== 'none');
  const lines: InsightLine[] = [];
  if (uneven.length === 0) {
    lines.push(
      records.some((record) => record.left !== null)
        ? line('report.reachNone', undefined, { severity: 'none' })
        : line('report.reachNoData'),
    );
  } else if (uneven.length === 2 && uneven[0]!.severity === uneven[1]!.severity) {
    const level = uneven[0]!.severity as Finding;
    lines.push(line(`report.reach.${level}`, { pairs: keyParam('pairs.both') }, { severity: level }));
  } else {
    for (const record of uneven) {
      const level = record.severity as Finding;
      lines.push(
        line(`report.reach.${level}`, { pairs: keyParam(`pairs.${record.pair}`) }, { severity: level }),
      );
    }
  }
  lines.push(...historyLines(facts.findings, ['reachFront', 'reachHind']));
  return { area: 'legReach', severity: facts.levels.reach, tab: 'leg-angles', lines };
}

function jointsArea(facts: InsightFacts): InsightArea {
  const { name, verdict } = facts;
  const dates = allJointHistoryDates(facts.findings);
  const lines: InsightLine[] = [];
  if (verdict === 'red' && dates.length > 0) {
    lines.push(line('report.jointsRepeat', { name, dates: { dates } }, { severity: 'severe' }));
  } else if (facts.input.joints.anyBeyond) {
    lines.push(line('report.jointsBeyond', { name }));
  } else {
    lines.push(line('report.jointsUsual'));
  }
  if (verdict === 'grey') lines.push(line('report.jointsNeutral'));
  return {
    area: 'joints',
    severity: facts.levels.joints,
    neutral: verdict === 'grey',
    tab: 'angles-per-time',
    lines,
  };
}

export function summaryAreas(facts: InsightFacts): InsightArea[] {
  const areas = [headArea(facts), reachArea(facts)];
  if (facts.input.joints.items.length > 0) areas.push(jointsArea(facts));
  return areas;
}

function isGiven(value: unknown): boolean {
  return value !== null && value !== undefined && value !== '';
}

// Suggestions that follow from how the video was recorded.
function conditionLines(facts: InsightFacts): InsightLine[] {
  const analysis = facts.input.analysis ?? {};
  const { name } = facts;
  const lines: InsightLine[] = [];
  if (analysis.warmUp === 'cold') lines.push(line('nextSteps.conditions.alsoWarm', { name }));
  else if (analysis.warmUp === 'warm') lines.push(line('nextSteps.conditions.alsoCold', { name }));
  if (analysis.surface === 'soft') lines.push(line('nextSteps.conditions.alsoHard'));
  else if (analysis.surface === 'hard') lines.push(line('nextSteps.conditions.alsoSoft'));
  if (analysis.nerveBlock === true) lines.push(line('nextSteps.conditions.afterBlock'));
  if (analysis.flexionTest === true) lines.push(line('nextSteps.conditions.afterFlexion'));
  if (analysis.shoeing === 'fresh') lines.push(line('nextSteps.conditions.shoeingFresh', { name }));
  else if (analysis.shoeing === 'due') lines.push(line('nextSteps.conditions.shoeingDue', { name }));
  if (!isGiven(analysis.surface) && !isGiven(analysis.warmUp)) {
    lines.push(
      facts.levels.overall === 'none'
        ? line('nextSteps.conditions.allGood', { name })
        : line('nextSteps.conditions.add'),
    );
  }
  return lines;
}

export function nextStepLines(facts: InsightFacts): InsightLine[] {
  const { name, levels } = facts;
  const analysisId = facts.input.analysis?.analysisId ?? '';
  const lines: InsightLine[] = [];
  if (levels.overall === 'severe') {
    const vet = pickVariant(
      ['nextSteps.vet', 'nextSteps.vetTwo', 'nextSteps.vetThree'] as const,
      `${analysisId}:vet`,
    );
    lines.push(line(vet, { name }));
  } else if (levels.overall === 'moderate') {
    lines.push(line('nextSteps.rescan'));
  }
  lines.push(...conditionLines(facts));
  lines.push(
    levels.overall !== 'none' || levels.joints !== 'none'
      ? line('nextSteps.repeatFindings', { name })
      : line('nextSteps.repeatEven', { name }),
  );
  return lines;
}
