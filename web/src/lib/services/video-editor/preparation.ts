// The work behind the video editor: opening the video (through a compatibility copy when the web
// view cannot decode it), the pre-check with its guard against a hung model, the scan of the whole
// video shared between editors, trimming with the check of the clip, and handing a clip over as a
// file. The editor's view-model holds what is shown and calls these.

import { convertFileSrc } from '$lib/native/core';
import { readFile, stat } from '$lib/native/fs';
import { platform } from '$lib/native/os';
import { transcodeVideoForCompatibility, trimVideo } from '$lib/native/video';
import type { Segment, ValidationReport } from '$lib/precheck/types';
import { validateVideo } from '$lib/precheck/validate-video';
import { newEditorFile, printDiagnosticLog, removeQuietly } from './files';
import { trackVideoLoadFailed, trackVideoTooLarge } from './funnel';
import { withProgressGuard } from './progress-guard';
import { joinScan, type JoinedScan } from './running-scans';
import { trimAndCheck, trimArguments, type TrimCheckResult } from './trim-check';

export const MAX_VIDEO_BYTES = 500 * 1048576;
/** Frames the scan of the whole video looks at, at most. */
export const SCAN_MAX_FRAMES = 180;

const PHONES = new Set(['android', 'ios']);

/** The text key that says why a video could not be opened. */
export type OpenFailure = 'videoEditor.tooLarge' | 'videoEditor.loadFailed';

export type OpenedVideo = { source: string } | { failure: OpenFailure };

const onPhone = async (): Promise<boolean> => PHONES.has(await platform().catch(() => 'linux'));

/**
 * The address the video element plays the file at. The shell's local-file server streams the file
 * with range requests; the bytes never cross the bridge, so a large video cannot exhaust the web
 * process.
 */
export async function openVideo(path: string): Promise<OpenedVideo> {
  try {
    const { size } = await stat(path);
    if (size > MAX_VIDEO_BYTES) {
      trackVideoTooLarge(size);
      return { failure: 'videoEditor.tooLarge' };
    }
    return { source: convertFileSrc(path) };
  } catch (error) {
    trackVideoLoadFailed(error);
    return { failure: 'videoEditor.loadFailed' };
  }
}

/** Whether a compatibility copy can be made here: the phone editions play what they can. */
export async function canMakeCompatibilityCopy(): Promise<boolean> {
  return !(await onPhone());
}

/** Makes a copy that the web view can decode; a failed copy leaves no file behind. */
export async function makeCompatibilityCopy(path: string): Promise<string> {
  const output = await newEditorFile('video_compat_');
  try {
    await transcodeVideoForCompatibility(path, output);
    return output;
  } catch (error) {
    await removeQuietly(output);
    throw error;
  }
}

/**
 * Checks a video or clip, at most `maxFrames` frames, telling its progress in percent. A check that
 * reports no progress for too long fails (see the progress guard).
 */
export function checkVideo(
  path: string,
  maxFrames: number | undefined,
  onPercent: (percent: number) => void,
): Promise<ValidationReport> {
  return withProgressGuard(
    async (onProgress) => {
      const phone = await onPhone();
      return validateVideo(path, { maxFrames, samplesPerSecond: phone ? 2 : undefined, onProgress });
    },
    (fraction) => onPercent(fraction * 100),
  );
}

/** Joins the scan of the whole video, starting it unless another editor's scan of it runs. */
export function scanWholeVideo(path: string, onPercent: (percent: number) => void): JoinedScan {
  return joinScan(path, onPercent, (onProgress) => checkVideo(path, SCAN_MAX_FRAMES, onProgress));
}

export interface TrimHooks {
  /** The trimmed clip exists and its check starts. */
  onCheckStart(): void;
  onCheckPercent(percent: number): void;
  /** The clip is cut again from the passes its check found; told before the second trim. */
  onRecut(segment: Segment): void;
}

/**
 * Trims `segment` out of the video and checks the clip, unless the given report already covers it.
 * The checker's diagnostic log goes to the console after each check.
 */
export function trimAndCheckClip(
  inputPath: string,
  segment: Segment,
  given: ValidationReport | undefined,
  hooks: TrimHooks,
): Promise<TrimCheckResult> {
  const started = Date.now();
  return trimAndCheck(
    {
      newClipPath: () => newEditorFile('trim_'),
      trim: (input, outputPath, cut) => trimVideo({ inputPath: input, outputPath, ...trimArguments(cut) }),
      check: async (clipPath) => {
        hooks.onCheckStart();
        try {
          return await checkVideo(clipPath, undefined, (percent) => hooks.onCheckPercent(percent));
        } finally {
          await printDiagnosticLog(clipPath, started);
        }
      },
      remove: removeQuietly,
      onRecut: (cut) => hooks.onRecut(cut),
    },
    inputPath,
    segment,
    given,
  );
}

/** The clip as a file for a host that takes one; the clip's own file goes. */
export async function takeClipAsFile(path: string): Promise<File> {
  const bytes = await readFile(path);
  const file = new File([bytes], path.split(/[/\\]/).pop() ?? 'clip.mp4', { type: 'video/mp4' });
  await removeQuietly(path);
  return file;
}

/** Removes the files the editor made and no longer needs; a missing one is no failure. */
export async function removeEditorFiles(paths: readonly (string | null | undefined)[]): Promise<void> {
  await Promise.all(paths.map((path) => removeQuietly(path)));
}
