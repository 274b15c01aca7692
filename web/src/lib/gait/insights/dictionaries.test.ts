import { describe, expect, it } from 'vitest';
import { at, bobbingAnalysis, frontHeadAnalysis, jointAnalysis, LEFT, RIGHT } from '../test-analyses';
import type { GaitAnalysis, InsightLine } from '../types';
import { buildInsightInput, buildInsights, INSIGHT_KEY_PREFIX, type Insights } from './index';

type Tree = { [key: string]: string | Tree };

const LANGUAGES = ['en', 'it', 'de', 'fr', 'es', 'nl', 'pt', 'sv', 'pl', 'no', 'da'];

const areaFiles = import.meta.glob<{ analysisDetails: Tree }>(
  '/src/lib/i18n/dictionaries/*/analysis-details.ts',
  {
    eager: true,
    import: 'default',
  },
);

function leaves(tree: Tree, prefix = ''): Map<string, string> {
  const found = new Map<string, string>();
  for (const [key, value] of Object.entries(tree)) {
    const path = prefix ? `${prefix}.${key}` : key;
    if (typeof value === 'string') found.set(path, value);
    else for (const [leaf, text] of leaves(value, path)) found.set(leaf, text);
  }
  return found;
}

const dictionaries = new Map(
  Object.entries(areaFiles).map(([path, tree]) => [
    path.split('/').at(-2)!,
    leaves({ analysisDetails: { insights: tree.analysisDetails.insights as Tree } }),
  ]),
);
const english = dictionaries.get('en')!;

const placeholders = (text: string) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();

describe('the insight texts', () => {
  it('exist in all eleven languages', () => {
    expect([...dictionaries.keys()].sort()).toEqual([...LANGUAGES].sort());
    expect([...english.keys()].every((key) => key.startsWith(`${INSIGHT_KEY_PREFIX}.`))).toBe(true);
  });

  it.each(LANGUAGES.filter((language) => language !== 'en'))(
    'in %s are translated, with the placeholders of the English text',
    (language) => {
      const texts = dictionaries.get(language)!;
      expect([...texts.keys()].sort()).toEqual([...english.keys()].sort());
      for (const [key, text] of texts) {
        expect(text.trim(), key).not.toBe('');
        expect(text, key).not.toBe(english.get(key));
        expect(placeholders(text), key).toEqual(placeholders(english.get(key)!));
      }
    },
  );

  it('keep the English wording of the texts that are fixed', () => {
    const fixed: Record<string, string> = {
      yourHorse: 'your horse',
      'legs.leftFront': 'the left front leg',
      'areas.headBobbing': 'Head & pelvis',
      'areas.legReach': 'Leg reach',
      'areas.joints': 'Joint angles',
      'head.front.moderate':
        '{name} lifts the head somewhat more when {leg} is on the ground. It may be a sign of discomfort in that leg, but it is not certain: worth looking into.',
      'head.frontValue':
        'Left-right difference: {diff}° in the head-wither angle ({leftValue}° in left front stance, {rightValue}° in right front stance).',
      'head.frontValuePct':
        'Left-right difference: {si}% of how much the head-wither angle changes in each stride.',
      'head.verticalOther':
        "The head's up-and-down movement points rather to the {leg}: record again to see which repeats.",
      'head.hindValue': "Left-right difference: {si}% of the pelvis's up-and-down movement.",
      'reach.uneven.moderate':
        '{leg} reaches less far than the opposite leg (about {diff}° less). The horse may be shortening the step on that side, but it is not certain: worth looking into.',
      'reach.values': 'Average opening: left {leftValue}°, right {rightValue}°.',
      'joints.opensLess':
        '{joint} opens less than on the opposite side: {diff}° less at its most open (left {left}°, right {right}°).',
      'joints.beyondUsual':
        'That is more than the usual variation between recordings (about ±{range}°): record {name} again to see if it repeats.',
      'joints.seenBefore':
        'That is more than the usual variation (about ±{range}°) and it was already seen on {dates}: it repeats.',
      'report.headLegs.moderate':
        'The head and pelvis show a clear asymmetry, consistent with lameness involving {legs}.',
      'report.jointsRepeat':
        'Joint angles: a left-right difference larger than usual was already seen on {dates}: it repeats, so it is a clear finding.',
      'cross.headEvenOtherUneven':
        'In this analysis the head and pelvis move evenly, but other sections show differences ({areas}): it is worth looking at them too.',
      'nextSteps.vet': 'We recommend having {name} checked by a vet, and showing them this analysis.',
    };
    for (const [path, text] of Object.entries(fixed)) {
      expect(english.get(`${INSIGHT_KEY_PREFIX}.${path}`), path).toBe(text);
    }
  });
});

function producedKeys(insights: Insights): string[] {
  const lines: InsightLine[] = [
    ...insights.summary.areas.flatMap((area) => area.lines),
    ...insights.summary.nextSteps,
    ...insights.summary.notes,
    ...Object.values(insights.sections).flatMap((section) => [
      section.intro,
      section.curiosity,
      ...section.lines,
      ...section.notes,
    ]),
  ];
  return lines.flatMap((line) => [
    line.key,
    ...Object.values(line.params ?? {}).flatMap((param) => {
      if (typeof param !== 'object') return [];
      if ('key' in param) return [param.key];
      if ('keys' in param) return param.keys;
      return [];
    }),
  ]);
}

describe('every key the insights produce', () => {
  const pelvis = bobbingAnalysis('croup', at(LEFT, 10), at(RIGHT, 9));
  const analyses: [GaitAnalysis, string | null][] = [
    [{}, null],
    [
      {
        gait: 'canter',
        warmUp: 'cold',
        surface: 'soft',
        shoeing: 'due',
        nerveBlock: true,
        flexionTest: true,
      },
      'Duna',
    ],
    [
      { gait: 'unknown', warmUp: 'warm', surface: 'hard', shoeing: 'fresh', videoQualityLabel: 'poor' },
      'Duna',
    ],
    [frontHeadAnalysis([10, 12], [2, 4]), ''],
    [frontHeadAnalysis([10, 11], [4, 3]), 'Duna'],
    [frontHeadAnalysis([10, 10], [4, 3]), 'Duna'],
    [{ ...pelvis, analysisId: 'x1' }, 'Duna'],
    [{ ...pelvis, gait: 'trot', analysisId: 'x2' }, 'Duna'],
    [
      {
        limbSwing: {
          leftFront: [{ retraction: 20 }, { retraction: 20 }],
          rightFront: [{ retraction: 30 }, { retraction: 30 }],
          leftHind: [{ protraction: 30 }, { protraction: 30 }],
          rightHind: [{ protraction: 25 }, { protraction: 25 }],
        },
        rearLegAngles: { leftHindFoot: [{ maxAngle: 30 }], rightHindFoot: [{ maxAngle: 40 }] },
        gait: 'trot',
        analysisId: 'x3',
      },
      'Duna',
    ],
    [
      {
        ...jointAnalysis({
          left: { elbow: 120, hip: 100, hock: 130 },
          right: { elbow: 140, hip: 140, hock: 150 },
          fetlocks: { leftFrontFetlock: 215, rightHindFetlock: 190 },
        }),
        findings: {
          jointVerdict: 'red',
          history: {
            head: ['2026-01-01'],
            pelvis: ['2026-01-02'],
            reachFront: ['2026-01-03'],
            reachHind: ['2026-01-04'],
            joints: [{ joint: 'Hip', metric: 'closed', side: 'right', dates: ['2026-01-05'] }],
          },
        },
        analysisId: 'x4',
      },
      'Duna',
    ],
    [{ ...jointAnalysis(), findings: { jointVerdict: 'grey' }, analysisId: 'x5' }, 'Duna'],
    [jointAnalysis({ directions: ['left_to_right'] }), 'Duna'],
  ];

  it('exists in all eleven languages', () => {
    const produced = new Set(
      analyses.flatMap(([analysis, name]) => producedKeys(buildInsights(buildInsightInput(analysis, name)))),
    );
    for (const [language, texts] of dictionaries) {
      for (const key of produced) expect(texts.has(key), `${language}: ${key}`).toBe(true);
    }
  });
});
