import { error } from '@sveltejs/kit';
import { comparisonRoute } from '$lib/components/analysis-comparison/route-data';
import type { PageLoad } from './$types';

export const load: PageLoad = ({ params, url }) => {
  const route = comparisonRoute(params.id, url.searchParams.get('ids'));
  if (!route.ok) error(route.status, route.message);
  return { horseId: route.horseId, analysisIds: route.analysisIds };
};
