// Settings fixed when the interface is built. The build hands them in from its environment (see
// vite.config.ts); the defaults are those of a local development build against the stand-in.

declare const __PELMORA_API_BASE_URL__: string;
declare const __PELMORA_SITE_BASE_URL__: string;
declare const __PELMORA_MAKER_DOMAIN__: string;

const withoutTrailingSlash = (url: string): string => url.replace(/\/+$/, '');

/** The backend REST API: its origin followed by "/api", never with a trailing slash. */
export const API_BASE_URL: string = withoutTrailingSlash(__PELMORA_API_BASE_URL__);

/** The maker's web site (blog feed, help and legal pages). */
export const SITE_BASE_URL: string = withoutTrailingSlash(__PELMORA_SITE_BASE_URL__);

/** The maker's domain: links to it, or to one of its subdomains, are given the user's language. */
export const MAKER_DOMAIN: string = __PELMORA_MAKER_DOMAIN__.toLowerCase();
