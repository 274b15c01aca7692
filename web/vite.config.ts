import { sveltekit } from '@sveltejs/kit/vite';
import tailwindcss from '@tailwindcss/vite';
import { svelteTesting } from '@testing-library/svelte/vite';
import { defineConfig } from 'vitest/config';
import { buildSettings } from './build-settings';

export default defineConfig({
  plugins: [tailwindcss(), sveltekit()],
  define: buildSettings(),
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
