import { error } from '@sveltejs/kit';
import type { PageLoad } from './$types';

export const load: PageLoad = ({ params }) => {
  if (!params.id) error(404, 'Analysis ID is required');
  return { analysisId: params.id };
};
