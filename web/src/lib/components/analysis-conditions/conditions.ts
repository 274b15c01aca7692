// The recording conditions of an analysis: which options each field offers, what the stored value
// means on screen, and which change a choice sends to the backend.

import type { AnalysisDetails } from '$lib/services/analysis';

export type ConditionField = 'surface' | 'warmUp' | 'shoeing' | 'nerveBlock' | 'flexionTest';

export interface ConditionDefinition {
  field: ConditionField;
  options: readonly string[];
  boolean: boolean;
}

/** In the order they are shown. */
export const CONDITIONS: readonly ConditionDefinition[] = [
  { field: 'surface', options: ['soft', 'hard'], boolean: false },
  { field: 'warmUp', options: ['warm', 'cold'], boolean: false },
  { field: 'shoeing', options: ['fresh', 'mid', 'due', 'barefoot'], boolean: false },
  { field: 'nerveBlock', options: ['yes', 'no'], boolean: true },
  { field: 'flexionTest', options: ['yes', 'no'], boolean: true },
];

export const NOTE_MAX_LENGTH = 500;

export type ConditionValues = Partial<Record<ConditionField | 'note', unknown>>;

/** The shown option of a field, or null when not given. */
export function currentOption(analysis: ConditionValues, definition: ConditionDefinition): string | null {
  const stored = analysis[definition.field];
  if (definition.boolean) {
    if (stored === true) return 'yes';
    if (stored === false) return 'no';
    return null;
  }
  return typeof stored === 'string' && stored !== '' ? stored : null;
}

/** The change a choice sends (null option = cleared), or null when it changes nothing. */
export function conditionChange(
  analysis: ConditionValues,
  definition: ConditionDefinition,
  option: string | null,
): AnalysisDetails | null {
  if (option === currentOption(analysis, definition)) return null;
  const value = definition.boolean ? (option === null ? null : option === 'yes') : option;
  return { [definition.field]: value };
}

/** The note to save when the note area loses focus, or undefined when nothing changes. */
export function noteChange(stored: unknown, typed: string): { note: string | null } | undefined {
  const note = typed.trim() === '' ? null : typed.trim();
  const current = typeof stored === 'string' && stored !== '' ? stored : null;
  return note === current ? undefined : { note };
}
