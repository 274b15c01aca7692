import { sveltekit } from '@sveltejs/kit/vite';
import tailwindcss from '@tailwindcss/vite';
import { svelteTesting } from '@testing-library/svelte/vite';
import { defineConfig } from 'vitest/config';

// Build settings, handed in by the native build; the defaults match its own.
const setting = (name: string, fallback: string): string => JSON.stringify(process.env[name] || fallback);
const apiBaseUrl = process.env.PELMORA_API_BASE_URL || 'http://127.0.0.1:7071/api';
// A development build probes the internet through the stand-in, outside its API, so that tests can
// fail the probes apart from the backend's health call.
const standInOrigin = new URL(apiBaseUrl).origin;

export default defineConfig({
  plugins: [tailwindcss(), sveltekit()],
  define: {
    __PELMORA_API_BASE_URL__: setting('PELMORA_API_BASE_URL', apiBaseUrl),
    __PELMORA_SITE_BASE_URL__: setting('PELMORA_SITE_BASE_URL', 'http://127.0.0.1:7071'),
    __PELMORA_MAKER_DOMAIN__: setting('PELMORA_MAKER_DOMAIN', 'pelmora.example'),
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
  },
  // The slow-plugin note is about SvelteKit's own output step and says nothing actionable.
  build: { rolldownOptions: { checks: { bundlerTimings: false } } },
  test: {
    projects: [
      {
        extends: './vite.config.ts',
        plugins: [svelteTesting()],
        test: {
          name: 'web',
          environment: 'jsdom',
          include: ['src/**/*.test.ts'],
          setupFiles: ['./src/vitest-setup.ts'],
          clearMocks: true,
          restoreMocks: true,
        },
      },
    ],
  },
});
