// The pre-check of a video on the device: the native validation of sampled frames, turned into the
// validation report with its warnings.

import { validateVideoFrames, type FrameExtractOpts } from '../native/video';
import { buildValidationReport } from './report';
import type { ReportOptions, ValidationReport } from './types';

export interface ValidateVideoOptions extends ReportOptions {
  /** Frames sampled per second of video; the native default when absent. */
  samplesPerSecond?: number;
  /** Upper limit of sampled frames; the native default when absent. */
  maxFrames?: number;
  /** Called with the share of the work done so far (frames analysed and motion probes), 0 to 1. */
  onProgress?: (fraction: number) => void;
}

// Enough probes over the video to tell a moving camera from a moving horse.
const motionProbes = 24;

/** What the pre-check asks of the native validation; null leaves the native default. */
export function frameExtractOptions(
  options: Pick<ValidateVideoOptions, 'samplesPerSecond' | 'maxFrames'>,
): FrameExtractOpts {
  return {
    samplesPerSecond: options.samplesPerSecond ?? null,
    maxFrames: options.maxFrames ?? null,
    inputSize: null,
    scoreThreshold: null,
    motionProbes,
  };
}

/** Checks the video at a local path. Rejects with the native error text unchanged. */
export async function validateVideo(
  path: string,
  options: ValidateVideoOptions = {},
): Promise<ValidationReport> {
  const answer = await validateVideoFrames(path, frameExtractOptions(options), ({ current, total }) =>
    options.onProgress?.(current / total),
  );
  const contrast = await import('./contrast');
  return buildValidationReport(answer, options, contrast);
}
