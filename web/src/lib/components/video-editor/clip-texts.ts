// How the editor writes times on its timeline.

/** Minutes, ":", two-digit seconds, "." and tenths: 83.46 s → "1:23.4". */
export function timelineTime(seconds: number): string {
  const tenths = Math.max(0, Math.floor(seconds * 10 + 1e-6));
  const minutes = Math.floor(tenths / 600);
  const rest = tenths - minutes * 600;
  const whole = Math.floor(rest / 10);
  return `${minutes}:${String(whole).padStart(2, '0')}.${rest % 10}`;
}
