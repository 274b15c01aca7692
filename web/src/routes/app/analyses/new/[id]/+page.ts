import { redirect } from '@sveltejs/kit';
import { routes } from '$lib/routes';
import type { PageLoad } from './$types';

// An old address of the wizard with the horse in the path: the wizard reads the horse from its query.
export const load: PageLoad = ({ params }) => {
  redirect(302, `${routes.newAnalysis()}?horse=${encodeURIComponent(params.id)}`);
};
