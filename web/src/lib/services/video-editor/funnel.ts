// What the editor tells the analysis funnel: the outcome of the automatic preparation and of each
// manual cut, the ways into and out of manual trimming, and why a video could not be loaded. The
// findings of a check go in compact forms.

import { oneDecimal } from '$lib/precheck/numbers';
import type { CameraShake, PrecheckWarning, ValidationReport } from '$lib/precheck/types';
import { trackAnalysisFunnel, type FunnelData } from '$lib/services/analysis/telemetry';
import { notePreCheckProblem } from '$lib/services/analysis/workflow/analysis-workflow';
import { reportClientError } from '$lib/services/error-reporter';

/** Why manual trimming was opened. */
export type ManualReason = 'user' | 'no_video_path' | 'model_unavailable' | 'auto_trim_failed';

/** The outcomes of the automatic preparation. */
export type PreparationOutcome = 'ready' | 'no_two_passes' | 'trim_failed' | 'model_failed' | 'no_video_path';

/** "severity:code" of each warning, joined with ", "; `withoutInfo` leaves the "info" ones out. */
export function warningCodes(warnings: readonly PrecheckWarning[], withoutInfo = false): string {
  return warnings
    .filter((w) => !withoutInfo || w.severity !== 'info')
    .map((w) => `${w.severity}:${w.code}`)
    .join(', ');
}

/** "median / p75 (probes), drift D%, fast N"; undefined when the check measured no shake. */
export function shakeText(shake: CameraShake | undefined): string | undefined {
  if (!shake) return undefined;
  return (
    `${oneDecimal(shake.median)} / ${oneDecimal(shake.p75)} (${shake.probes}), ` +
    `drift ${oneDecimal(shake.drift * 100)}%, fast ${shake.fastProbes}`
  );
}

const seconds = (ms: number) => Number(oneDecimal(ms / 1000));
const extensionOf = (path: string) => (/\.([^./\\]+)$/.exec(path)?.[1] ?? '').toLowerCase();
const message = (error: unknown) => (error instanceof Error ? error.message : String(error));

export const trackVideoTooLarge = (bytes: number): void =>
  trackAnalysisFunnel('video_too_large', { sizeMB: Math.round(bytes / 1048576) });

export const trackVideoLoadFailed = (error: unknown): void =>
  trackAnalysisFunnel('video_load_failed', { error: message(error) });

export const trackVideoUnsupported = (path: string): void =>
  trackAnalysisFunnel('video_unsupported', { file: extensionOf(path) });

/** The automatic preparation failed to run at all; the maker hears of it too. */
export function reportPreparationFailure(error: unknown): void {
  void reportClientError(`Automatic video preparation failed: ${message(error)}`, {
    level: 'warning',
    source: 'video-editor',
  });
  trackPreparation('model_failed', null, { error: message(error) });
}

/**
 * The preparation's outcome with the scan's figures. An outcome without two passes, or a report
 * with errors, also counts as a problem of the pre-check.
 */
export function trackPreparation(
  outcome: PreparationOutcome,
  report: ValidationReport | null,
  extra: FunnelData = {},
): void {
  const warned = report?.warnings.some((w) => w.severity === 'error') ?? false;
  if (outcome === 'no_two_passes' || warned) notePreCheckProblem();
  const base: FunnelData = report
    ? {
        videoS: seconds(report.durationMs),
        frames: report.framesSampled,
        passes: report.passes.length,
        inferenceS: seconds(report.inferenceMsTotal),
      }
    : {};
  trackAnalysisFunnel('preanalysis_result', { outcome, ...base, ...extra });
}

/** The scan found no stretch with two passes to keep. */
export function trackNoTwoPasses(scan: ValidationReport): void {
  trackPreparation('no_two_passes', scan, {
    issues: warningCodes(scan.warnings),
    shake: shakeText(scan.cameraShake),
  });
}

/** The suggested stretch could not be trimmed. */
export function trackPreparationTrimFailed(scan: ValidationReport): void {
  trackPreparation('trim_failed', scan, { shake: shakeText(scan.cameraShake) });
}

/** The clip is ready; its own check's figures stand in for the scan's when there are any. */
export function trackPreparedClip(
  scan: ValidationReport,
  clip: ValidationReport | null,
  clipSeconds: number,
  recutFromPasses: number | undefined,
): void {
  trackPreparation('ready', clip ?? scan, {
    clipS: Number(oneDecimal(clipSeconds)),
    checks: warningCodes(clip?.warnings ?? []),
    shake: shakeText((clip ?? scan).cameraShake),
    recutFromPasses,
  });
}

export const trackManualOpened = (reason: ManualReason): void =>
  trackAnalysisFunnel('manual_cut_opened', { reason });

export const trackBackToAutomatic = (): void => trackAnalysisFunnel('back_to_auto');

/** How the check of a manual cut ended. */
export type ManualOutcome = 'ok' | 'trim_failed' | 'check_failed' | 'errors' | 'warnings';

/** A manual cut was trimmed and checked; the findings leave out the "info" ones. */
export function trackManualChecked(
  outcome: ManualOutcome,
  clip: {
    seconds: number;
    report: ValidationReport | null;
    checkError: string | null;
    recutFromPasses: number | undefined;
  },
): void {
  trackAnalysisFunnel('manual_cut_checked', {
    outcome,
    clipS: Number(oneDecimal(clip.seconds)),
    checks: clip.report ? warningCodes(clip.report.warnings, true) : undefined,
    error: clip.checkError ?? undefined,
    recutFromPasses: clip.recutFromPasses,
  });
}
