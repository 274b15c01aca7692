// How the editor writes times on its timeline, and the compact forms of a check's findings that go
// to the analysis funnel.

import { oneDecimal } from '$lib/precheck/numbers';
import type { CameraShake, PrecheckWarning } from '$lib/precheck/types';

/** Minutes, ":", two-digit seconds, "." and tenths: 83.46 s → "1:23.4". */
export function timelineTime(seconds: number): string {
  const tenths = Math.max(0, Math.floor(seconds * 10 + 1e-6));
  const minutes = Math.floor(tenths / 600);
  const rest = tenths - minutes * 600;
  const whole = Math.floor(rest / 10);
  return `${minutes}:${String(whole).padStart(2, '0')}.${rest % 10}`;
}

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
