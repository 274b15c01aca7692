// What the bundles of harness/page-bundle.ts take for SvelteKit's `$app/paths`: the application is
// served from the root of its own origin, so an address resolves to itself.
export const base = '';
export const assets = '';
export const resolve = (path: string) => path;
