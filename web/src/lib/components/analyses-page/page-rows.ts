// The analyses page's rows as the table shows them.

import type { Analysis } from '$lib/services/analysis';
import { getAnalysisDisplayStatus } from '$lib/services/analysis/listing/display-status';
import type { Horse } from '$lib/services/horses';

/** The rows as the table shows them: the display status, and the horse's current name. */
export function pageRows(
  source: readonly Analysis[],
  horses: readonly Horse[],
  unknownHorse: string,
): Analysis[] {
  const names = new Map(horses.map((horse) => [horse.horseId, horse.name]));
  return source.map((analysis) => ({
    ...analysis,
    status: getAnalysisDisplayStatus(analysis),
    horseName: (analysis.horseId && names.get(analysis.horseId)) || analysis.horseName || unknownHorse,
  }));
}
