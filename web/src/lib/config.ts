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

declare const __PELMORA_BLOB_PROBE_URL__: string;
declare const __PELMORA_SIGN_IN_PROBE_URL__: string;

/**
 * Two highly available public endpoints outside the backend (the blob storage that holds the
 * uploads and the sign-in provider's token endpoint): when either answers, the internet works.
 */
export const INTERNET_PROBE_URLS: readonly string[] = [
  __PELMORA_BLOB_PROBE_URL__,
  __PELMORA_SIGN_IN_PROBE_URL__,
];

/** The maker's help pages, opened in the system browser. */
export const FAQ_URL = `${SITE_BASE_URL}/faqs`;

declare const __PELMORA_MAKER_NAME__: string;
declare const __PELMORA_COMPANY_SITE_URL__: string;

/** The maker's name, credited on the information page. */
export const MAKER_NAME: string = __PELMORA_MAKER_NAME__;

/** The product's web site, its blog and the maker's company site, opened in the system browser. */
export const WEBSITE_URL = SITE_BASE_URL;
export const BLOG_URL = `${SITE_BASE_URL}/blog`;
export const COMPANY_SITE_URL: string = withoutTrailingSlash(__PELMORA_COMPANY_SITE_URL__);

/** The maker's contact page, opened in the system browser. */
export const CONTACT_URL = `${SITE_BASE_URL}/contact-us`;

declare const __PELMORA_GOOGLE_CLIENT_ID__: string;
declare const __PELMORA_GOOGLE_CLIENT_SECRET__: string;
declare const __PELMORA_GOOGLE_MOBILE_CLIENT_ID__: string;
declare const __PELMORA_GOOGLE_MOBILE_SCHEME__: string;
declare const __PELMORA_APPLE_SERVICES_ID__: string;
declare const __PELMORA_GOOGLE_AUTH_BASE_URL__: string;
declare const __PELMORA_GOOGLE_TOKEN_BASE_URL__: string;
declare const __PELMORA_APPLE_AUTH_BASE_URL__: string;

/** Sign-in with Google and Apple: the clients of this deployment and the providers' endpoints. */
export const SIGN_IN_PROVIDERS = {
  google: {
    /** The desktop client, which signs in through the system browser and a loopback server. */
    clientId: __PELMORA_GOOGLE_CLIENT_ID__,
    clientSecret: __PELMORA_GOOGLE_CLIENT_SECRET__,
    /** The mobile client, whose results come back as links of its reversed-id scheme. */
    mobileClientId: __PELMORA_GOOGLE_MOBILE_CLIENT_ID__,
    mobileScheme: __PELMORA_GOOGLE_MOBILE_SCHEME__,
    authorizationEndpoint: `${withoutTrailingSlash(__PELMORA_GOOGLE_AUTH_BASE_URL__)}/o/oauth2/v2/auth`,
    tokenEndpoint: `${withoutTrailingSlash(__PELMORA_GOOGLE_TOKEN_BASE_URL__)}/token`,
  },
  apple: {
    servicesId: __PELMORA_APPLE_SERVICES_ID__,
    authorizationEndpoint: `${withoutTrailingSlash(__PELMORA_APPLE_AUTH_BASE_URL__)}/auth/authorize`,
  },
} as const;

/** The maker's terms of service, opened in the system browser. */
export const TERMS_OF_SERVICE_URL = `${SITE_BASE_URL}/terms-conditions`;

/** The maker's privacy policy, opened in the system browser. */
export const PRIVACY_POLICY_URL = `${SITE_BASE_URL}/privacy-policy`;
