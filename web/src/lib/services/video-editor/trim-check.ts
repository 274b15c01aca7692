// Trimming the kept part of the video and checking the clip. A clip that still holds too many
// passes is cut again once, from the passes its own check found.

import { suggestRecut } from '$lib/precheck/segment';
import type { Segment, ValidationReport } from '$lib/precheck/types';

export interface TrimCheckServices {
  /** A fresh output path for a trimmed clip. */
  newClipPath(): Promise<string>;
  trim(inputPath: string, outputPath: string, segment: Segment): Promise<unknown>;
  check(clipPath: string): Promise<ValidationReport>;
  remove(path: string): Promise<void>;
  /** Told of the re-cut before the second trim starts, so that the screen shows the new range. */
  onRecut?(segment: Segment): void;
}

export type TrimCheckResult =
  | { ok: false }
  | {
      ok: true;
      clipPath: string;
      segment: Segment;
      report: ValidationReport | null;
      /** The check's failure message; the clip is usable anyway. */
      checkError: string | null;
      /** Passes of the clip that was cut again, when it was. */
      recutFromPasses?: number;
    };

/** The trim command's arguments: whole milliseconds, and -1 for a cut that is not there. */
export function trimArguments(segment: Segment) {
  const hasCut = segment.cutStartMs !== undefined && segment.cutEndMs !== undefined;
  return {
    startMs: Math.round(segment.startMs),
    endMs: Math.round(segment.endMs),
    cutStartMs: hasCut ? Math.round(segment.cutStartMs!) : -1,
    cutEndMs: hasCut ? Math.round(segment.cutEndMs!) : -1,
  };
}

async function trimOnce(
  services: TrimCheckServices,
  inputPath: string,
  segment: Segment,
  given: ValidationReport | undefined,
) {
  const clipPath = await services.newClipPath();
  try {
    await services.trim(inputPath, clipPath, segment);
  } catch (error) {
    await services.remove(clipPath);
    console.error('[Pelmora validation] Trim failed:', error);
    return null;
  }
  if (given) return { clipPath, report: given, checkError: null };
  try {
    return { clipPath, report: await services.check(clipPath), checkError: null };
  } catch (error) {
    return { clipPath, report: null, checkError: error instanceof Error ? error.message : String(error) };
  }
}

/** Trims `segment` out of the video and checks the clip, unless a report of it is given. */
export async function trimAndCheck(
  services: TrimCheckServices,
  inputPath: string,
  segment: Segment,
  given?: ValidationReport,
): Promise<TrimCheckResult> {
  const first = await trimOnce(services, inputPath, segment, given);
  if (!first) return { ok: false };
  const recut = first.report ? suggestRecut(first.report, segment) : null;
  if (!recut || !first.report) return { ok: true, segment, ...first };

  await services.remove(first.clipPath);
  services.onRecut?.(recut);
  const second = await trimOnce(services, inputPath, recut, undefined);
  if (!second) return { ok: false };
  return { ok: true, segment: recut, ...second, recutFromPasses: first.report.passes.length };
}
