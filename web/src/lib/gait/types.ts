// The fields of an analysis (the analysis record merged with its result document) that the gait
// computations read, and the levels they answer in. Everything is optional: the backend leaves out
// what it could not measure, and older results lack newer fields, so every reader checks what it
// finds and treats anything unusable as "not measured".
//
// Axis conventions, stated once for the whole result document:
// - Image positions, such as the points of the pose document, are pixels with y growing DOWNWARDS
//   (image rows).
// - `stabilizedBodyPartsData` and the vertical chart series (`headBobbingY`, `croupBobbingY`) are
//   stabilised against camera motion and read with y growing UPWARDS: a foot in stance sits at its
//   LOW values, and a head that drops at a foot's impact has a falling y. The head–withers angle is
//   taken in this frame, with dy = head.y − wither.y positive while the head is above the withers.
// - Frames are indices into the whole video unless a field says it counts from its pass's
//   `startFrame`.

export type Severity = 'none' | 'mild' | 'moderate' | 'severe';

/** A leg's level in a leg map: a severity, or `grey` when the leg was not measured. */
export type LegLevel = Severity | 'grey';

export type Side = 'left' | 'right';
export type Pair = 'front' | 'hind';
export type LegKey = 'leftFront' | 'rightFront' | 'leftHind' | 'rightHind';
export type Direction = 'left_to_right' | 'right_to_left';

export interface Point {
  x: number;
  y: number;
}

/** One pass of the horse in front of the camera, in whole-video frames (both ends inclusive). */
export interface Pass {
  startFrame?: number | null;
  endFrame?: number | null;
  direction?: string | null;
}

/** A stance or swing phase of one leg, in whole-video frames. */
export interface Phase {
  type?: string;
  start?: number;
  end?: number;
}

export type StanceSwingPhases = Partial<Record<LegKey, Phase[]>>;

/** A row of per-frame joint angles (degrees): `frame` counts from the pass's `startFrame`. */
export type AngleRow = Record<string, number | null | undefined>;

/** The chart series of one pass; `frame` counts from the pass's `startFrame`. */
export interface PassChartData {
  headBobbingY?: { frame?: number; head?: number | null }[];
  croupBobbingY?: { frame?: number; croup?: number | null }[];
  headWitherAngles?: { frame?: number; angle?: number | null }[];
  angles?: AngleRow[];
  /** Heights of every body part, one row per frame. */
  bodyPartsY?: AngleRow[];
  /** The withers–back–croup angle, degrees. */
  backCurve?: { frame?: number; backCurve?: number | null }[];
}

/** Chart series keyed by the pass index written as text ("0", "1", ...). */
export type ChartData = Record<string, PassChartData | undefined>;

/** Stabilised positions (y upwards), one entry per video frame, keyed by body part. */
export type BodyPartTracks = Record<string, (Point | null | undefined)[] | undefined>;

/** Detection likelihoods (0 to 1), one per video frame, keyed by body part. */
export type BodyPartLikelihoods = Record<string, (number | null | undefined)[] | undefined>;

/**
 * Steps per foot (`Leftfrontfoot`, `Rightfrontfoot`, `Lefthindfoot`, `Righthindfoot`): each step
 * starts with the whole-video frames t0 (start), t1 (inner mark) and t2 (end).
 */
export type StepPositions = Record<string, (number | null)[][] | undefined>;

/** Swing angles of one step, degrees. */
export interface SwingStep {
  retraction?: number | null;
  protraction?: number | null;
}

export type LimbSwing = Partial<Record<LegKey, SwingStep[]>>;

/** The step opening of one step, degrees. */
export interface OpeningStep {
  maxAngle?: number | null;
  frame?: number | null;
}

export interface FrontLegAngles {
  leftFrontFoot?: OpeningStep[];
  rightFrontFoot?: OpeningStep[];
}

export interface RearLegAngles {
  leftHindFoot?: OpeningStep[];
  rightHindFoot?: OpeningStep[];
}

export interface QualityScores {
  videoQuality?: { label?: string | null } | null;
  analysisQuality?: { label?: string | null } | null;
}

/** The details of an anomaly that the backend found. */
export interface AnomalyDetails {
  metric?: string | null;
  symmetryIndex?: number | string | null;
  angleDifferenceDeg?: number | null;
  meanLeftAngle?: number | null;
  meanRightAngle?: number | null;
  /** Leg-angle findings: the left-right difference of the mean angles, degrees. */
  angleDifference?: number | string | null;
}

export interface Anomaly {
  anomalyType?: string | null;
  severity?: string | null;
  affectedLeg?: string | null;
  details?: AnomalyDetails | null;
}

export type JointVerdict = 'green' | 'orange' | 'red' | 'grey';

export interface JointHistoryEntry {
  joint?: string;
  metric?: string;
  side?: string;
  dates?: string[];
}

/** Dates (YYYY-MM-DD) on which earlier analyses of the horse showed the same finding. */
export interface FindingsHistory {
  head?: string[];
  pelvis?: string[];
  reachFront?: string[];
  reachHind?: string[];
  joints?: JointHistoryEntry[];
}

/** The backend's own findings over the horse's analyses. */
export interface AnalysisFindings {
  jointVerdict?: string | null;
  history?: FindingsHistory | null;
}

/** The fields of a merged analysis that the gait computations read. */
export interface GaitAnalysis {
  analysisId?: string | null;
  status?: string | null;
  analysisWarning?: string | null;
  steps?: Record<string, unknown> | null;
  gait?: string | null;
  modelVersion?: string | null;
  passes?: Pass[] | null;
  /** The number of frames of the whole video. */
  frameCount?: number | null;
  chartData?: ChartData | null;
  stabilizedBodyPartsData?: BodyPartTracks | null;
  bodyPartLikelihoods?: BodyPartLikelihoods | null;
  stanceSwingPhases?: StanceSwingPhases | null;
  stepPositions?: StepPositions | null;
  limbSwing?: LimbSwing | null;
  frontLegAngles?: FrontLegAngles | null;
  rearLegAngles?: RearLegAngles | null;
  videoQualityLabel?: string | null;
  analysisQualityLabel?: string | null;
  qualityScores?: QualityScores | null;
  anomalies?: Anomaly[] | null;
  /** An object, or JSON text of one. */
  findings?: AnalysisFindings | string | null;
  // Recording conditions.
  surface?: string | null;
  warmUp?: string | null;
  shoeing?: string | null;
  nerveBlock?: boolean | null;
  flexionTest?: boolean | null;
}

/**
 * A parameter of an insight text: a plain value, a translation key, a list of keys joined as a
 * list, or dates (YYYY-MM-DD) formatted and joined as a list by the renderer.
 */
export type InsightParam = string | number | { key: string } | { keys: string[] } | { dates: string[] };

/** One sentence of the findings, as a translation key with parameters. */
export interface InsightLine {
  key: string;
  params?: Record<string, InsightParam>;
  /** Shown as a coloured mark. */
  severity?: Severity;
  /** A supporting line that joins the line before it. */
  detail?: boolean;
  /** Shown with a grey mark instead of a severity colour. */
  neutral?: boolean;
}

export type InsightAreaName = 'headBobbing' | 'legReach' | 'joints';

/** One area of the summary, with the result tab that explains it. */
export interface InsightArea {
  area: InsightAreaName;
  severity: Severity;
  neutral?: boolean;
  tab: 'head-bobbing' | 'leg-angles' | 'angles-per-time';
  lines: InsightLine[];
}
