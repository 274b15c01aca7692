// Analysis records: a new one as the service creates it before its video arrives, and a finished
// one with its result: the result document of a demo preset, the record fields that the service
// copies from it (steps, findings, quality), the pose points, the angle pictures and the videos.
import type { DemoFixtures } from './fixtures.js';
import { newId, type Analysis, type Anomaly, type FileSource, type Horse } from './store.js';

export const UPLOAD_PRESET = 'upload';

export interface ResultOptions {
  preset: string;
  // The video that the analysis itself answers: the uploaded one, or the demo video with the
  // body points drawn in; null when none is kept.
  video: { source: FileSource; videoType: string } | null;
  cleanVideo: boolean;
  // Replaces members of the result document (for example the backend's findings).
  overrides?: Record<string, unknown>;
}

const record = (value: unknown): Record<string, unknown> => (value && typeof value === 'object' ? (value as Record<string, unknown>) : {});

export function completeAnalysis(analysis: Analysis, fixtures: DemoFixtures, options: ResultOptions, now: number): void {
  const doc: Record<string, unknown> = { ...fixtures.result(options.preset), ...options.overrides, analysisId: analysis.analysisId };
  const quality = record(record(doc.qualityScores).analysisQuality);
  const fps = typeof doc.fps === 'number' ? doc.fps : 30;
  analysis.status = 'completed';
  analysis.fps ??= fps;
  analysis.videoLength = typeof doc.frameCount === 'number' ? Math.round((doc.frameCount / fps) * 100) / 100 : null;
  analysis.steps = doc.steps as Record<string, number>;
  analysis.anomalies = doc.anomalies as Anomaly[];
  analysis.anomaliesDetected = analysis.anomalies.length;
  analysis.findingLevel = doc.findingLevel as Analysis['findingLevel'];
  analysis.analysisQualityScore = typeof quality.score === 'number' ? quality.score : null;
  analysis.analysisQualityLabel = typeof quality.label === 'string' ? quality.label : null;
  analysis.errorMessage = null;
  analysis.jsonFilePath = `results/${analysis.analysisId}/v${analysis.resultVersion}/result.json`;
  analysis.stored = {
    result: Buffer.from(JSON.stringify(doc)),
    video: options.video,
    cleanVideo: options.cleanVideo ? fixtures.cleanVideo : null,
    pose: true,
    angleImages: { ...fixtures.angleImageCounts },
    // A corrected result (a later version) has its pictures drawn on request, without addresses.
    angleImageAddresses: analysis.resultVersion === 0,
  };
  analysis.finishedAt = now;
  analysis.updatedAt = new Date(now).toISOString();
}

// A record that waits for its video ("pending"); `fields` may set any member.
export function blankAnalysis(userId: string, horse: Horse, createdAt: string, fields: Partial<Analysis> = {}): Analysis {
  return {
    analysisId: newId(),
    userId,
    horseId: horse.horseId,
    horseName: horse.name,
    status: 'pending',
    createdAt,
    updatedAt: createdAt,
    gait: 'trot',
    direction: 'left_to_right',
    fileName: null,
    videoLength: null,
    fps: null,
    errorMessage: null,
    analysisWarning: null,
    anomalies: [],
    anomaliesDetected: 0,
    findingLevel: null,
    analysisQualityScore: null,
    analysisQualityLabel: null,
    resultVersion: 0,
    jsonFilePath: null,
    steps: null,
    note: null,
    surface: null,
    warmUp: null,
    shoeing: null,
    nerveBlock: null,
    flexionTest: null,
    stored: { result: null, video: null, cleanVideo: null, pose: false, angleImages: null, angleImageAddresses: false },
    queuedAt: null,
    finishedAt: null,
    viewedAt: null,
    ...fields,
  };
}
