// The rows of the measurement tables for one pair of analyses. Labels are translation keys joined
// with " · "; rows without any value and sections without rows are left out.

import { JOINT_METRICS, JOINT_NAMES, type JointName } from '$lib/gait/joints';
import { headWitherSeverity, limbAngleSeverity } from '$lib/gait/thresholds';
import type { Severity } from '$lib/gait/types';
import type { ComparisonEntry, LegStats } from './comparison-entry';
import { measurementChange, type MeasurementChange, type MeasurementUnit } from './measurement-change';

export interface MeasurementRow {
  label: string[];
  earlier: number | null;
  later: number | null;
  unit: MeasurementUnit;
  decimals: number;
  difference: boolean;
  change: MeasurementChange | null;
  earlierSeverity: Severity | null;
  laterSeverity: Severity | null;
}

export interface MeasurementSection {
  id: 'general' | 'head-bobbing' | 'leg-angles' | 'angles-per-time';
  title: string[];
  rows: MeasurementRow[];
}

interface RowSpec {
  label: string[];
  value: (entry: ComparisonEntry) => number | null | undefined;
  unit?: MeasurementUnit;
  decimals?: number;
  threshold?: number;
  difference?: boolean;
  severity?: (entry: ComparisonEntry) => Severity;
}

// The joints are named by the body parts they sit at; the carpus is the horse's knee.
const JOINT_PARTS: Record<JointName, string> = {
  Shoulder: 'shoulder',
  Elbow: 'elbow',
  Carpus: 'knee',
  FrontFetlock: 'frontfetlock',
  Hip: 'hip',
  Stifle: 'stifle',
  Hock: 'hock',
  HindFetlock: 'hindfetlock',
};

/** The translation key of a joint's name. */
export const jointLabel = (joint: JointName): string => `analysisComponents.bodyParts.${JOINT_PARTS[joint]}`;
export const metricLabel = (metric: string): string => `compare.labels.metrics.${metric}`;

function row(
  spec: RowSpec,
  earlier: ComparisonEntry,
  later: ComparisonEntry,
  indicators: boolean,
): MeasurementRow {
  const unit = spec.unit ?? null;
  const pick = (entry: ComparisonEntry) => {
    const value = spec.value(entry);
    return typeof value === 'number' && Number.isFinite(value) ? value : null;
  };
  const [from, to] = [pick(earlier), pick(later)];
  const severity = (entry: ComparisonEntry, value: number | null) =>
    indicators && spec.severity && value !== null ? spec.severity(entry) : null;
  return {
    label: spec.label,
    earlier: from,
    later: to,
    unit,
    decimals: spec.decimals ?? 1,
    difference: spec.difference ?? false,
    change: measurementChange(from, to, unit, spec.threshold),
    earlierSeverity: severity(earlier, from),
    laterSeverity: severity(later, to),
  };
}

function section(
  id: MeasurementSection['id'],
  title: string[],
  specs: RowSpec[],
  pair: [ComparisonEntry, ComparisonEntry],
  indicators: boolean,
): MeasurementSection[] {
  const rows = specs
    .map((spec) => row(spec, pair[0], pair[1], indicators))
    .filter((item) => item.earlier !== null || item.later !== null);
  return rows.length > 0 ? [{ id, title, rows }] : [];
}

const legDifference = (left: LegStats | null, right: LegStats | null) =>
  left && right ? Math.abs(left.mean - right.mean) : null;
const jointMetric = (entry: ComparisonEntry, joint: JointName) =>
  entry.joints.items.find((item) => item.joint === joint)?.metrics;

export function mainMeasurements(earlier: ComparisonEntry, later: ComparisonEntry): MeasurementSection[] {
  const pair: [ComparisonEntry, ComparisonEntry] = [earlier, later];
  const headSeverity = (entry: ComparisonEntry) => headWitherSeverity(entry.headWitherRangePct);
  const differenceLabel = 'compare.labels.difference';
  const legRows = (pairName: 'front' | 'hind'): RowSpec[] => {
    const [left, right] =
      pairName === 'front' ? (['frontLeft', 'frontRight'] as const) : (['hindLeft', 'hindRight'] as const);
    const sideLabels =
      pairName === 'front'
        ? ['charts.asymmetry.leftFront', 'charts.asymmetry.rightFront']
        : ['charts.asymmetry.leftHind', 'charts.asymmetry.rightHind'];
    return [
      { label: [sideLabels[0]!], value: (entry) => entry[left]?.mean, unit: '°' },
      { label: [sideLabels[1]!], value: (entry) => entry[right]?.mean, unit: '°' },
      {
        label: [`compare.labels.${pairName}Legs`, differenceLabel],
        value: (entry) => legDifference(entry[left], entry[right]),
        unit: '°',
        difference: true,
        severity: (entry) => limbAngleSeverity(legDifference(entry[left], entry[right])),
      },
    ];
  };
  const jointRows: RowSpec[] = JOINT_NAMES.flatMap((joint) =>
    JOINT_METRICS.map((metric) => ({
      label: [jointLabel(joint), metricLabel(metric)],
      value: (entry: ComparisonEntry) => {
        const value = jointMetric(entry, joint)?.[metric];
        return value ? Math.abs(value.left - value.right) : null;
      },
      unit: '°' as const,
      difference: true,
    })),
  );
  const asymmetryMissing = earlier.headWitherAsymmetry === null && later.headWitherAsymmetry === null;
  return [
    ...section(
      'head-bobbing',
      ['analysisDetails.tabs.headBobbing'],
      [
        { label: ['compare.labels.leftFrontStance'], value: (entry) => entry.headWitherLeftMean, unit: '°' },
        {
          label: ['compare.labels.rightFrontStance'],
          value: (entry) => entry.headWitherRightMean,
          unit: '°',
        },
        {
          label: ['compare.labels.asymmetry'],
          value: (entry) => entry.headWitherAsymmetry,
          unit: '°',
          difference: true,
          severity: headSeverity,
        },
        ...(asymmetryMissing
          ? [
              {
                label: ['compare.rangePct'],
                value: (entry: ComparisonEntry) => entry.headWitherRangePct,
                unit: '%' as const,
                difference: true,
                severity: headSeverity,
              },
            ]
          : []),
      ],
      pair,
      true,
    ),
    ...section(
      'leg-angles',
      ['analysisDetails.tabs.legAngles'],
      [...legRows('front'), ...legRows('hind')],
      pair,
      true,
    ),
    ...section('angles-per-time', ['analysisDetails.tabs.anglesPerTime'], jointRows, pair, true),
  ];
}

export function advancedMeasurements(earlier: ComparisonEntry, later: ComparisonEntry): MeasurementSection[] {
  const pair: [ComparisonEntry, ComparisonEntry] = [earlier, later];
  const stat = (name: 'mean' | 'median' | 'stdDev' | 'min' | 'max', label: string): RowSpec => ({
    label: [label],
    value: (entry) => entry.headWitherStats?.[name],
    unit: '°',
    decimals: 2,
    threshold: 0,
  });
  const nose = (name: 'mean' | 'min' | 'max' | 'stdDev', label: string): RowSpec => ({
    label: [label],
    value: (entry) => entry.headNoseStats?.[name],
    unit: '°',
    decimals: 2,
    threshold: 0,
  });
  const rom = (leg: 'frontLeft' | 'frontRight' | 'hindLeft' | 'hindRight', label: string): RowSpec => ({
    label: [label],
    value: (entry) => entry[leg]?.rom,
    unit: '°',
  });
  const ratio = (name: keyof ComparisonEntry['gaitMetrics']): RowSpec => ({
    label: [`compare.labels.${name}`],
    value: (entry) => entry.gaitMetrics[name],
    decimals: 3,
  });
  const jointRom: RowSpec[] = JOINT_NAMES.flatMap((joint) =>
    (['left', 'right'] as const).map((side) => ({
      label: [jointLabel(joint), `analysisComponents.fetlockComparison.${side}`],
      value: (entry: ComparisonEntry) => jointMetric(entry, joint)?.range?.[side],
      unit: '°' as const,
    })),
  );
  const stats = 'compare.labels.stats';
  return [
    ...section(
      'general',
      ['compare.recording'],
      [
        {
          label: ['compare.labels.fps'],
          value: (entry) => (entry.fps === null ? null : Math.round(entry.fps)),
          decimals: 0,
        },
      ],
      pair,
      false,
    ),
    ...section(
      'head-bobbing',
      ['compare.labels.headWitherAngle'],
      [
        stat('mean', `${stats}.mean`),
        stat('median', `${stats}.median`),
        stat('stdDev', `${stats}.stdDev`),
        stat('min', `${stats}.min`),
        stat('max', `${stats}.max`),
      ],
      pair,
      false,
    ),
    ...section(
      'leg-angles',
      ['analysisDetails.tabs.legAngles', 'compare.labels.rom'],
      [
        rom('frontLeft', 'charts.asymmetry.leftFront'),
        rom('frontRight', 'charts.asymmetry.rightFront'),
        rom('hindLeft', 'charts.asymmetry.leftHind'),
        rom('hindRight', 'charts.asymmetry.rightHind'),
      ],
      pair,
      false,
    ),
    ...section(
      'angles-per-time',
      ['compare.labels.gaitMetrics'],
      [ratio('rhythmRegularity'), ratio('diagonalSyncRatio'), ratio('lateralAsyncRatio')],
      pair,
      false,
    ),
    ...section('angles-per-time', ['compare.labels.jointStatistics'], jointRom, pair, false),
    ...section(
      'angles-per-time',
      ['compare.labels.headNoseAngle'],
      [
        nose('mean', `${stats}.mean`),
        nose('min', `${stats}.min`),
        nose('max', `${stats}.max`),
        nose('stdDev', `${stats}.stdDev`),
      ],
      pair,
      false,
    ),
  ];
}
