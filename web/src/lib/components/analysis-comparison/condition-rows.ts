// The recording conditions of the pair side by side: a condition given in neither analysis is left
// out, and one differs when both give it with different options.

import {
  CONDITIONS,
  currentOption,
  type ConditionField,
} from '$lib/components/analysis-conditions/conditions';
import type { ComparisonEntry } from './comparison-entry';

export interface ConditionRow {
  field: ConditionField;
  earlier: string | null;
  later: string | null;
  differs: boolean;
}

export function conditionRows(earlier: ComparisonEntry, later: ComparisonEntry): ConditionRow[] {
  return CONDITIONS.flatMap((definition) => {
    const from = currentOption(earlier.conditions, definition);
    const to = currentOption(later.conditions, definition);
    if (from === null && to === null) return [];
    return [
      {
        field: definition.field,
        earlier: from,
        later: to,
        differs: from !== null && to !== null && from !== to,
      },
    ];
  });
}
