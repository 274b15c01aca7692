import type { PageLoad } from './$types';

// A badge to celebrate, named by the link that opened the page.
export const load: PageLoad = ({ url }) => ({ achieved: url.searchParams.get('achieved') });
