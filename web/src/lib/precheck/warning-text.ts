// The text of a warning. The dictionary keeps each text under one severity only, which is not always
// the severity a rule raises, so a text missing under its own severity is looked up under the other.

import type { PrecheckWarning, Severity, WarningParams } from './types';

/** Looks a text up by its dotted key and fills its placeholders; answers the key when there is none. */
export type Translate = (key: string, params?: WarningParams) => string;

const prefix = 'videoEditor.validation.';
export const warningFallbackKey = `${prefix}errorBody`;

const otherSeverity = (severity: Severity): Severity => (severity === 'error' ? 'warning' : 'error');

export function warningText(t: Translate, warning: PrecheckWarning): string {
  for (const severity of [warning.severity, otherSeverity(warning.severity)]) {
    const key = `${prefix}${severity}.${warning.code}`;
    const text = t(key, warning.params);
    if (text !== key) return text;
  }
  return t(warningFallbackKey);
}
