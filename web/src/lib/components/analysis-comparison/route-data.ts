// The comparison page's address: the horse and two to ten analysis ids, or the reason it is refused.

export const MAX_COMPARED = 10;

export type ComparisonRoute =
  { ok: true; horseId: string; analysisIds: string[] } | { ok: false; status: 400 | 404; message: string };

export function comparisonRoute(horseId: string | undefined, ids: string | null): ComparisonRoute {
  if (!horseId) return { ok: false, status: 404, message: 'Horse ID is required' };
  if (!ids) return { ok: false, status: 400, message: 'No analysis IDs provided' };
  const analysisIds = ids
    .split(',')
    .map((id) => id.trim())
    .filter((id) => id !== '');
  if (analysisIds.length < 2)
    return { ok: false, status: 400, message: 'At least 2 analysis IDs are required' };
  if (analysisIds.length > MAX_COMPARED)
    return { ok: false, status: 400, message: 'Maximum 10 analyses can be compared at once' };
  return { ok: true, horseId, analysisIds };
}
