// The plain-language findings of an analysis, as translation keys with parameters: the summary
// card, the three section cards and the findings that the comparison page compares.

import type { InsightArea, InsightAreaName, InsightLine, Severity, Side } from '../types';
import { gatherFacts, type InsightFacts } from './facts';
import { headSectionLines } from './head-section';
import type { InsightInput } from './input';
import { jointsSectionLines, jointsSectionNotes } from './joints-section';
import { line, pickVariant } from './lines';
import { reachSectionLines } from './reach-section';
import { nextStepLines, summaryAreas } from './summary';

export { buildInsightInput, type InsightInput } from './input';
export { INSIGHT_KEY_PREFIX, textHash, type InsightKeyPath } from './lines';

export interface InsightSection {
  severity: Severity;
  intro: InsightLine;
  lines: InsightLine[];
  notes: InsightLine[];
  curiosity: InsightLine;
}

export interface FindingSummary {
  severity: Severity;
  side: Side | null;
}

export interface Insights {
  summary: { severity: Severity; areas: InsightArea[]; nextSteps: InsightLine[]; notes: InsightLine[] };
  sections: Record<InsightAreaName, InsightSection>;
  findings: {
    head: { front: FindingSummary; hind: FindingSummary };
    /** Null for a pair that was not measured. */
    reach: { front: FindingSummary | null; hind: FindingSummary | null };
  };
}

function curiosity(facts: InsightFacts, area: InsightAreaName): InsightLine {
  const analysisId = facts.input.analysis?.analysisId ?? '';
  const variant = pickVariant(['one', 'two', 'three'] as const, `${analysisId}:${area}`);
  return line(`curiosity.${area}.${variant}`);
}

/** Pure: the same input always gives the same output, the choice of wordings included. */
export function buildInsights(input: InsightInput): Insights {
  const facts = gatherFacts(input);
  const { levels, reach } = facts;
  const pairFinding = (pair: 'front' | 'hind'): FindingSummary | null =>
    reach[pair].left === null ? null : { severity: reach[pair].severity, side: reach[pair].shorterSide };
  return {
    summary: {
      severity: levels.overall,
      areas: summaryAreas(facts),
      nextSteps: nextStepLines(facts),
      notes: facts.notes,
    },
    sections: {
      headBobbing: {
        severity: levels.head,
        intro: line('head.intro'),
        lines: headSectionLines(facts),
        notes: facts.notes,
        curiosity: curiosity(facts, 'headBobbing'),
      },
      legReach: {
        severity: levels.reach,
        intro: line('reach.intro'),
        lines: reachSectionLines(facts),
        notes: facts.notes,
        curiosity: curiosity(facts, 'legReach'),
      },
      joints: {
        severity: levels.joints,
        intro: line('joints.intro'),
        lines: jointsSectionLines(facts),
        notes: jointsSectionNotes(facts),
        curiosity: curiosity(facts, 'joints'),
      },
    },
    findings: {
      head: {
        front: { severity: facts.front.severity, side: facts.front.side },
        hind: { severity: facts.pelvis.severity, side: facts.pelvis.side },
      },
      reach: { front: pairFinding('front'), hind: pairFinding('hind') },
    },
  };
}
