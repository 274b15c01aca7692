// The build settings that the native build hands in through the environment, as compile-time
// constants; the defaults are the development profile's, on the stand-in backend. Read by
// vite.config.ts and by tools that bundle the interface's modules on their own.

const setting = (name: string, fallback: string): string => JSON.stringify(process.env[name] || fallback);

export function buildSettings(): Record<string, string> {
  const apiBaseUrl = process.env.PELMORA_API_BASE_URL || 'http://127.0.0.1:7071/api';
  // A development build probes the internet through the stand-in, outside its API, so that tests
  // can fail the probes apart from the backend's health call.
  const standInOrigin = new URL(apiBaseUrl).origin;
  return {
    __PELMORA_API_BASE_URL__: setting('PELMORA_API_BASE_URL', apiBaseUrl),
    __PELMORA_SITE_BASE_URL__: setting('PELMORA_SITE_BASE_URL', 'http://127.0.0.1:7071'),
    __PELMORA_MAKER_DOMAIN__: setting('PELMORA_MAKER_DOMAIN', 'pelmora.example'),
    __PELMORA_MAKER_NAME__: setting('PELMORA_MAKER_NAME', 'Tandivo'),
    __PELMORA_COMPANY_SITE_URL__: setting('PELMORA_COMPANY_SITE_URL', 'http://127.0.0.1:7071/company'),
    __PELMORA_BLOB_PROBE_URL__: setting('PELMORA_BLOB_PROBE_URL', `${standInOrigin}/probes/blob-storage`),
    __PELMORA_SIGN_IN_PROBE_URL__: setting(
      'PELMORA_SIGN_IN_PROBE_URL',
      `${standInOrigin}/probes/sign-in-token`,
    ),
    // The sign-in providers: a development build signs in with the providers that the stand-in
    // plays on its own origin.
    __PELMORA_GOOGLE_CLIENT_ID__: setting(
      'PELMORA_GOOGLE_CLIENT_ID',
      'pelmora-desktop-dev.apps.stand-in.test',
    ),
    __PELMORA_GOOGLE_CLIENT_SECRET__: setting(
      'PELMORA_GOOGLE_CLIENT_SECRET',
      'pelmora-dev-google-client-secret',
    ),
    __PELMORA_GOOGLE_MOBILE_CLIENT_ID__: setting(
      'PELMORA_GOOGLE_MOBILE_CLIENT_ID',
      'pelmora-mobile-dev.apps.stand-in.test',
    ),
    __PELMORA_GOOGLE_MOBILE_SCHEME__: setting(
      'PELMORA_GOOGLE_MOBILE_SCHEME',
      'test.stand-in.apps.pelmora-mobile-dev',
    ),
    __PELMORA_APPLE_SERVICES_ID__: setting('PELMORA_APPLE_SERVICES_ID', 'app.pelmora.signin.dev'),
    __PELMORA_GOOGLE_AUTH_BASE_URL__: setting(
      'PELMORA_GOOGLE_AUTH_BASE_URL',
      `${standInOrigin}/providers/google`,
    ),
    __PELMORA_GOOGLE_TOKEN_BASE_URL__: setting(
      'PELMORA_GOOGLE_TOKEN_BASE_URL',
      `${standInOrigin}/providers/google`,
    ),
    __PELMORA_APPLE_AUTH_BASE_URL__: setting(
      'PELMORA_APPLE_AUTH_BASE_URL',
      `${standInOrigin}/providers/apple`,
    ),
  };
}
