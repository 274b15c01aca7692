import adapter from '@sveltejs/adapter-static';
import { vitePreprocess } from '@sveltejs/vite-plugin-svelte';
import { readFileSync } from 'node:fs';

const { version } = JSON.parse(readFileSync(new URL('./package.json', import.meta.url), 'utf8'));

/** @type {import('@sveltejs/kit').Config} */
const config = {
  preprocess: vitePreprocess(),
  kit: {
    // A single page: the native shell serves index.html for every address it does not hold.
    adapter: adapter({
      pages: 'build',
      assets: 'build',
      fallback: 'index.html',
      precompress: false,
      strict: true,
    }),
    // The default version name is the build time; a fixed one keeps the output byte-identical
    // between builds of the same sources, which the embedded tables and their hashes rely on.
    version: { name: version, pollInterval: 0 },
  },
};

export default config;
