// Failure texts of analyses turned into error codes and into texts a user can act on. The backend
// names a code in most failures; older failures only carry a sentence, recognised by a fragment.

export type TranslateText = (key: string) => string;

/** Fragments of failure sentences and their codes, tried in this order. */
export const ANALYSIS_ERROR_PATTERNS: readonly (readonly [fragment: string, code: string])[] = [
  ['The horse blends into the background', 'E_BACKGROUND_LOW_CONTRAST'],
  ['The horse stops during a pass', 'E_PASS_HORSE_STOPPED'],
  ['The horse moves at a different gait or speed', 'E_PASS_SPEED_MISMATCH'],
  ['The horse moves on a circle', 'E_PASS_LUNGING'],
  ['The video is too dark', 'E_VIDEO_TOO_DARK'],
  ["tell the horse's left and right legs apart", 'E_PASS_LEGS_UNCLEAR'],
];

export const ERROR_CODE_KEY_PREFIX = 'analysisDetails.errorCodes.';

const CODE_PATTERN = /\bE_[A-Z0-9_]+\b/;

const given = (texts: readonly (string | null | undefined)[]): string[] =>
  texts.filter((text): text is string => typeof text === 'string' && text !== '');

/** The code named in the first text that names or describes one. */
export function extractAnalysisErrorCode(...texts: (string | null | undefined)[]): string | undefined {
  for (const text of given(texts)) {
    const named = CODE_PATTERN.exec(text);
    if (named) return named[0];
    const described = ANALYSIS_ERROR_PATTERNS.find(([fragment]) => text.includes(fragment));
    if (described) return described[1];
  }
  return undefined;
}

/** The translated text of the failure's code, else the first failure text itself. */
export function describeAnalysisError(
  translate: TranslateText,
  ...texts: (string | null | undefined)[]
): string | undefined {
  const code = extractAnalysisErrorCode(...texts);
  if (code) {
    const text = translate(ERROR_CODE_KEY_PREFIX + code);
    if (text && !text.startsWith(ERROR_CODE_KEY_PREFIX)) return text;
  }
  return given(texts)[0];
}
