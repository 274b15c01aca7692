import { error } from '@sveltejs/kit';
import type { PageLoad } from './$types';

export const load: PageLoad = ({ params }) => {
  if (!params.id) error(404, 'Horse ID is required');
  return { horseId: params.id };
};
