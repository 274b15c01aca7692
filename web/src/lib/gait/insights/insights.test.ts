import { describe, expect, it } from 'vitest';
import { at, bobbingAnalysis, frontHeadAnalysis, jointAnalysis, LEFT, RIGHT } from '../test-analyses';
import type { GaitAnalysis, InsightLine, SwingStep } from '../types';
import { buildInsightInput, buildInsights, textHash, type InsightInput } from './index';
import { pickVariant } from './lines';

const P = 'analysisDetails.insights.';
const k = (path: string) => P + path;
const leg = (name: string) => ({ key: k(`legs.${name}`) });
const NAME = 'Duna';

function insights(
  analysis: GaitAnalysis,
  overrides: Partial<InsightInput> = {},
  horseName: string | null = NAME,
) {
  return buildInsights({ ...buildInsightInput(analysis, horseName), ...overrides });
}

const keys = (lines: InsightLine[]) => lines.map((line) => line.key.slice(P.length));
const openings = (...values: number[]) => values.map((maxAngle) => ({ maxAngle }));
const swing = (metric: 'retraction' | 'protraction', ...values: number[]): SwingStep[] =>
  values.map((value) => ({ [metric]: value }));

const pelvisAt = (gait: string) => bobbingAnalysis('croup', at(LEFT, 10), at(RIGHT, 9), { gait });

/** The head–withers angles of `frontHeadAnalysis` with a moderate right hind pelvis finding. */
function withPelvis(angles: [number, number]): GaitAnalysis {
  const front = frontHeadAnalysis(angles, null);
  const pelvis = pelvisAt('walk');
  return {
    ...front,
    passes: pelvis.passes,
    stepPositions: pelvis.stepPositions,
    chartData: { '0': { ...front.chartData!['0'], ...pelvis.chartData!['0'] } },
  };
}

describe('the head and pelvis section', () => {
  it('names a horse without a name "your horse"', () => {
    const result = insights(frontHeadAnalysis([10, 11], null), {}, '   ');
    const yourHorse = { key: k('yourHorse') };
    expect(result.sections.headBobbing.lines[0]).toMatchObject({
      key: k('head.front.moderate'),
      params: { name: yourHorse },
    });
    expect(result.summary.nextSteps.at(-1)?.params).toEqual({ name: yourHorse });
  });

  it('shows the head–withers finding with its values', () => {
    const { lines } = insights(frontHeadAnalysis([10, 11], null)).sections.headBobbing;
    expect(lines.slice(0, 2)).toEqual([
      { key: k('head.front.moderate'), params: { name: NAME, leg: leg('rightFront') }, severity: 'moderate' },
      {
        key: k('head.frontValue'),
        params: { diff: '1.0', leftValue: '10.0', rightValue: '11.0' },
        detail: true,
      },
    ]);
  });

  it('carries a vertical finding without head–withers finding, without a value line', () => {
    const { lines } = insights(frontHeadAnalysis([10, 10], [4, 3])).sections.headBobbing;
    expect(lines.slice(0, 2)).toEqual([
      { key: k('head.front.moderate'), params: { name: NAME, leg: leg('rightFront') }, severity: 'moderate' },
      { key: k('head.verticalOnly'), params: { leg: leg('rightFront') }, detail: true },
    ]);
  });

  it.each([
    ['agrees', [10, 11], [4, 3], 'head.verticalAgrees'],
    ['points to the other leg', [10, 11], [2, 4], 'head.verticalOther'],
    ['is even', [10, 11], [4, 4], 'head.verticalEven'],
  ] as const)('says when the vertical movement %s', (_, angles, dips, key) => {
    const { lines } = insights(frontHeadAnalysis([...angles], [...dips])).sections.headBobbing;
    expect(keys(lines)).toContain(key);
  });

  it('gives a finding without side its own line and no compensation', () => {
    const analysis: GaitAnalysis = {
      ...pelvisAt('walk'),
      anomalies: [
        { anomalyType: 'knee_action' },
        {
          anomalyType: 'Head_Wither_Angle_Asymmetry',
          severity: 'mild',
          details: { angleDifferenceDeg: 2.25 },
        },
      ],
    };
    const { lines } = insights(analysis).sections.headBobbing;
    expect(lines.slice(0, 2)).toEqual([
      { key: k('head.frontNoSide'), params: { name: NAME }, severity: 'moderate' },
      { key: k('head.frontDifference'), params: { diff: '2.3' }, detail: true },
    ]);
    expect(keys(lines).some((key) => key.startsWith('compensation'))).toBe(false);
  });

  it('takes the side and the range share from a backend anomaly', () => {
    const analysis: GaitAnalysis = {
      anomalies: [
        {
          anomalyType: 'head_wither_angle_asymmetry',
          severity: 'severe',
          affectedLeg: 'Left_front',
          details: { metric: 'pctOfVerticalRange', symmetryIndex: '36.5' },
        },
      ],
    };
    const { lines } = insights(analysis).sections.headBobbing;
    expect(lines.slice(0, 2)).toEqual([
      { key: k('head.front.severe'), params: { name: NAME, leg: leg('leftFront') }, severity: 'severe' },
      { key: k('head.frontValuePct'), params: { si: 37 }, detail: true },
    ]);
  });

  it('adds the walk note to a pelvis finding at walk only', () => {
    const walk = insights(pelvisAt('walk')).sections.headBobbing.lines;
    expect(walk.filter((line) => line.key.includes('hind'))).toEqual([
      { key: k('head.hind.moderate'), params: { leg: leg('rightHind') }, severity: 'moderate' },
      { key: k('head.hindValue'), params: { si: 10 }, detail: true },
      { key: k('head.hindImpact'), detail: true },
      { key: k('head.hindConfirm'), params: { name: NAME }, detail: true },
      { key: k('head.hindWalk'), params: { name: NAME }, detail: true },
    ]);
    expect(keys(insights(pelvisAt('trot')).sections.headBobbing.lines)).not.toContain('head.hindWalk');
  });

  it.each([
    ['the same side', [10, 11], 'rightFront', 'compensation.sameSide'],
    ['opposite sides', [11, 10], 'leftFront', 'compensation.diagonal'],
  ] as const)('relates front and hind findings on %s', (_, angles, front, key) => {
    const lines = insights(withPelvis([...angles])).sections.headBobbing.lines;
    expect(lines.find((line) => line.key.includes('compensation'))).toEqual({
      key: k(key),
      params: { front: leg(front), hind: leg('rightHind') },
    });
  });

  it('ends an even section with the cross line and the history', () => {
    const analysis: GaitAnalysis = {
      ...frontHeadAnalysis([10, 10], null),
      frontLegAngles: { leftFrontFoot: openings(40), rightFrontFoot: openings(30) },
      findings: { history: { head: ['2026-03-29'], pelvis: [] } },
    };
    expect(insights(analysis).sections.headBobbing.lines.slice(-2)).toEqual([
      { key: k('cross.headEvenOtherUneven'), params: { areas: { keys: [k('areas.legReach')] } } },
      { key: k('report.historyHead'), params: { dates: { dates: ['2026-03-29'] } } },
    ]);
  });
});

describe('the leg reach section', () => {
  it('gives only the measured pair, and the cross line after it', () => {
    const analysis: GaitAnalysis = {
      frontLegAngles: { leftFrontFoot: openings(30), rightFrontFoot: openings(30.5) },
    };
    const result = insights(analysis);
    expect(result.sections.legReach.lines).toEqual([
      { key: k('reach.frontEven'), severity: 'none' },
      { key: k('cross.sectionEven') },
    ]);
    expect(result.findings.reach).toEqual({ front: { severity: 'none', side: 'left' }, hind: null });
  });

  it('says when nothing could be measured', () => {
    expect(insights({}).sections.legReach.lines).toEqual([{ key: k('reach.noData') }]);
    expect(insights({}).summary.areas[1]!.lines).toEqual([{ key: k('report.reachNoData') }]);
  });

  it('reports an opening difference with the values', () => {
    const analysis: GaitAnalysis = {
      rearLegAngles: { leftHindFoot: openings(30), rightHindFoot: openings(34.55) },
    };
    expect(insights(analysis).sections.legReach.lines.slice(0, 2)).toEqual([
      {
        key: k('reach.uneven.moderate'),
        params: { leg: leg('leftHind'), other: leg('rightHind'), diff: 4.6 },
        severity: 'moderate',
      },
      {
        key: k('reach.values'),
        params: { left: leg('leftHind'), right: leg('rightHind'), leftValue: 30, rightValue: 34.6 },
        detail: true,
      },
    ]);
  });

  it('reports a counted opening beside an even swing', () => {
    const analysis: GaitAnalysis = {
      limbSwing: { leftFront: swing('retraction', 20, 20), rightFront: swing('retraction', 21, 21) },
      frontLegAngles: { leftFrontFoot: openings(40), rightFrontFoot: openings(35) },
    };
    expect(insights(analysis).sections.legReach.lines[0]).toEqual({
      key: k('reach.uneven.moderate'),
      params: { leg: leg('rightFront'), other: leg('leftFront'), diff: 5 },
      severity: 'moderate',
    });
  });

  it('reports a swing difference, at trot with the hind note, and an opening that disagrees', () => {
    const analysis: GaitAnalysis = {
      gait: 'trot',
      limbSwing: { leftHind: swing('protraction', 30, 30), rightHind: swing('protraction', 25, 25) },
      rearLegAngles: { leftHindFoot: openings(30), rightHindFoot: openings(40) },
    };
    expect(insights(analysis).sections.legReach.lines.slice(0, 4)).toEqual([
      {
        key: k('reach.swing.hind.moderate'),
        params: { leg: leg('rightHind'), diff: 5 },
        severity: 'moderate',
      },
      { key: k('reach.swing.hindValues'), params: { leftValue: 30, rightValue: 25 }, detail: true },
      { key: k('reach.swing.hindTrot'), detail: true },
      { key: k('reach.openingOther'), params: { leg: leg('leftHind'), diff: 10 }, detail: true },
    ]);
  });
});

describe('the joint angles section', () => {
  it('names at most the three joints that lie farthest out', () => {
    const analysis = jointAnalysis({
      left: { elbow: 120, carpus: 120, hip: 100, stifle: 125 },
      right: { elbow: 140, carpus: 140, hip: 140, stifle: 140 },
    });
    const { lines } = insights(analysis).sections.joints;
    const findings = lines.filter((line) => line.params?.joint);
    expect(findings.map((line) => (line.params!.joint as { key: string }).key)).toEqual([
      k('joints.subjects.right.Hip'),
      k('joints.subjects.left.Carpus'),
      k('joints.subjects.left.Elbow'),
    ]);
    expect(findings[0]).toEqual({
      key: k('joints.foldsLess'),
      params: { joint: { key: k('joints.subjects.right.Hip') }, diff: 38.4, left: 80.8, right: 119.2 },
    });
    expect(lines[lines.indexOf(findings[0]!) + 1]).toEqual({
      key: k('joints.beyondUsual'),
      params: { range: 7, name: NAME },
      detail: true,
    });
  });

  it('recalls the dates on which a joint finding was seen before', () => {
    const analysis: GaitAnalysis = {
      ...jointAnalysis({ left: { elbow: 120 }, right: { elbow: 140 } }),
      findings: {
        history: { joints: [{ joint: 'Elbow', metric: 'open', side: 'left', dates: ['2026-02-01'] }] },
      },
    };
    expect(keys(insights(analysis).sections.joints.lines)).toEqual([
      'joints.measured',
      'joints.colours',
      'joints.opensLess',
      'joints.seenBefore',
    ]);
  });

  it('lets an "orange" verdict raise the joints but not the overall level', () => {
    const result = insights(jointAnalysis({ left: { elbow: 120 }, right: { elbow: 140 } }));
    expect(result.summary.severity).toBe('none');
    expect(result.sections.joints.severity).toBe('moderate');
    expect(result.summary.areas[2]).toMatchObject({ area: 'joints', severity: 'moderate', neutral: false });
    expect(result.summary.nextSteps.at(-1)?.key).toBe(k('nextSteps.repeatFindings'));
  });

  it.each([
    ['some joint beyond', { left: { elbow: 120 }, right: { elbow: 140 } }, 'report.jointsBeyond'],
    ['no joint beyond', {}, 'report.jointsUsual'],
  ])('answers a "red" verdict without history with %s', (_, options, key) => {
    const result = insights({ ...jointAnalysis(options), findings: { jointVerdict: 'red' } });
    expect(keys(result.summary.areas[2]!.lines)).toEqual([key]);
    expect(result.summary.severity).toBe('severe');
  });

  it('reports a repeated finding with every history date, latest first', () => {
    const history = {
      joints: [
        { joint: 'Elbow', metric: 'open', side: 'left', dates: ['2026-01-05', '2026-03-01'] },
        { joint: 'Hock', metric: 'range', side: 'right', dates: ['2026-03-01', '2026-02-11'] },
      ],
    };
    const result = insights({ ...jointAnalysis(), findings: { jointVerdict: 'red', history } });
    expect(result.summary.areas[2]!.lines).toEqual([
      {
        key: k('report.jointsRepeat'),
        params: { name: NAME, dates: { dates: ['2026-03-01', '2026-02-11', '2026-01-05'] } },
        severity: 'severe',
      },
    ]);
  });

  it('marks a backend "grey" verdict neutral', () => {
    const result = insights({ ...jointAnalysis(), findings: { jointVerdict: 'grey' } });
    expect(result.sections.joints.lines[0]).toEqual({
      key: k('joints.measured'),
      params: { name: NAME },
      neutral: true,
    });
    expect(result.summary.areas[2]).toMatchObject({ neutral: true, severity: 'none' });
    expect(keys(result.summary.areas[2]!.lines)).toEqual(['report.jointsUsual', 'report.jointsNeutral']);
  });

  it('explains a one-way recording in the notes and leaves the joints out of the summary', () => {
    const result = insights(jointAnalysis({ directions: ['left_to_right'] }));
    expect(result.sections.joints.lines).toEqual([{ key: k('joints.noData') }]);
    expect(keys(result.sections.joints.notes)).toEqual(['notes.oneDirection']);
    expect(result.summary.areas.map((area) => area.area)).toEqual(['headBobbing', 'legReach']);
  });
});

describe('the summary', () => {
  it('names two legs of the same level together', () => {
    const result = insights(withPelvis([10, 11]));
    expect(result.summary.areas[0]).toEqual({
      area: 'headBobbing',
      severity: 'moderate',
      tab: 'head-bobbing',
      lines: [
        {
          key: k('report.headLegs.moderate'),
          params: { name: NAME, legs: { keys: [k('legs.rightFront'), k('legs.rightHind')] } },
          severity: 'moderate',
        },
      ],
    });
    expect(result.findings.head).toEqual({
      front: { severity: 'moderate', side: 'right' },
      hind: { severity: 'moderate', side: 'right' },
    });
  });

  it('names each pair whose reach differs, or both together at the same level', () => {
    const both: GaitAnalysis = {
      frontLegAngles: { leftFrontFoot: openings(40), rightFrontFoot: openings(36) },
      rearLegAngles: { leftHindFoot: openings(40), rightHindFoot: openings(44) },
    };
    expect(insights(both).summary.areas[1]!.lines[0]).toMatchObject({
      key: k('report.reach.moderate'),
      params: { pairs: { key: k('pairs.both') } },
    });
    both.rearLegAngles!.rightHindFoot = openings(50);
    expect(insights(both).summary.areas[1]!.lines.map((line) => line.params)).toEqual([
      { pairs: { key: k('pairs.front') } },
      { pairs: { key: k('pairs.hind') } },
    ]);
  });

  it('adds the quality and gait notes everywhere', () => {
    const result = insights({ gait: 'Canter' }, { lowQuality: true, hasWarning: true });
    const expected = [{ key: k('notes.qualityFewStrides') }, { key: k('notes.gait.other') }];
    expect(result.summary.notes).toEqual(expected);
    expect(result.sections.legReach.notes).toEqual(expected);
    expect(keys(insights({ gait: 'unknown', steps: { a: 1 } }).summary.notes)).toEqual([
      'notes.fewStrides',
      'notes.gait.unknown',
    ]);
  });
});

describe('next steps', () => {
  it.each([
    [{}, ['nextSteps.conditions.allGood', 'nextSteps.repeatEven']],
    [{ surface: 'soft' }, ['nextSteps.conditions.alsoHard', 'nextSteps.repeatEven']],
    [
      { warmUp: 'cold', surface: 'hard', nerveBlock: true, flexionTest: true, shoeing: 'fresh' },
      [
        'nextSteps.conditions.alsoWarm',
        'nextSteps.conditions.alsoSoft',
        'nextSteps.conditions.afterBlock',
        'nextSteps.conditions.afterFlexion',
        'nextSteps.conditions.shoeingFresh',
        'nextSteps.repeatEven',
      ],
    ],
    [
      { warmUp: 'warm', nerveBlock: false, shoeing: 'due' },
      ['nextSteps.conditions.alsoCold', 'nextSteps.conditions.shoeingDue', 'nextSteps.repeatEven'],
    ],
  ] as [GaitAnalysis, string[]][])('follow the recording conditions %j', (conditions, expected) => {
    expect(keys(insights(conditions).summary.nextSteps)).toEqual(expected);
  });

  it('suggest a new recording for a moderate finding, and ask for the conditions', () => {
    expect(keys(insights(frontHeadAnalysis([10, 11], null)).summary.nextSteps)).toEqual([
      'nextSteps.rescan',
      'nextSteps.conditions.add',
      'nextSteps.repeatFindings',
    ]);
  });

  it('recommend the vet for a severe finding, always in the same words for one analysis', () => {
    const analysis = { ...frontHeadAnalysis([10, 12], null), analysisId: 'a-17' };
    const first = insights(analysis);
    expect(first.summary.severity).toBe('severe');
    expect(first.summary.nextSteps[0]!.key).toMatch(
      /^analysisDetails\.insights\.nextSteps\.vet(Two|Three)?$/,
    );
    expect(insights(analysis)).toEqual(first);
  });
});

describe('the choice of wordings', () => {
  it('hashes text the documented way', () => {
    expect(textHash('abc')).toBe(96354);
    expect(pickVariant(['first', 'second', 'third'], 'abc')).toBe('first');
    // Wraps modulo 2^32 instead of turning negative.
    expect(textHash('a long analysis id that overflows 32 bits')).toBeGreaterThanOrEqual(0);
  });

  it('differs between analyses but not between builds of one', () => {
    const curiosity = (analysisId: string) => insights({ analysisId }).sections.legReach.curiosity.key;
    const ids = ['a1', 'a2', 'a3', 'a4', 'a5', 'a6'];
    expect(new Set(ids.map(curiosity)).size).toBeGreaterThan(1);
    expect(ids.map(curiosity)).toEqual(ids.map(curiosity));
    expect(insights({}).sections.joints.curiosity.key).toBe(
      k(`curiosity.joints.${pickVariant(['one', 'two', 'three'], ':joints')}`),
    );
  });
});
