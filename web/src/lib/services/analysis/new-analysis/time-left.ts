// The time an analysis still needs, as the wizard writes it.

export type Translate = (key: string, params?: Record<string, string>) => string;

/** "~2 min left" above 90 s (minutes rounded), else "~3s left" (seconds rounded up); none at 0. */
export function timeLeftText(t: Translate, seconds: number | null): string | null {
  if (seconds === null || !(seconds > 0)) return null;
  if (seconds > 90) return t('analysisWizard.timeLeftMinutes', { minutes: String(Math.round(seconds / 60)) });
  return t('analysisWizard.timeLeftSeconds', { seconds: String(Math.ceil(seconds)) });
}
