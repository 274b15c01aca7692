import { sveltekit } from '@sveltejs/kit/vite';
import tailwindcss from '@tailwindcss/vite';
import { svelteTesting } from '@testing-library/svelte/vite';
import { defineConfig } from 'vitest/config';

// Build settings, handed in by the native build; the defaults match its own.
const setting = (name: string, fallback: string): string => JSON.stringify(process.env[name] || fallback);

export default defineConfig({
  plugins: [tailwindcss(), sveltekit()],
  define: {
    __PELMORA_API_BASE_URL__: setting('PELMORA_API_BASE_URL', 'http://127.0.0.1:7071/api'),
    __PELMORA_SITE_BASE_URL__: setting('PELMORA_SITE_BASE_URL', 'http://127.0.0.1:7071'),
    __PELMORA_MAKER_DOMAIN__: setting('PELMORA_MAKER_DOMAIN', 'pelmora.example'),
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
