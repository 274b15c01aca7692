// Builds modules of the interface from their sources into one script and runs it in the page, so
// that a test can drive a service the shipped pages do not load yet (the bundler leaves out what no
// page uses). The script works on the page's own native side: its HTTP, SQL and file plug-ins. It is
// bundled with the web project's own Vite and Svelte plug-in, as the application's build does.
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { buildSettings } from '../../../web/build-settings.ts';
import { paths, type App } from './app.ts';

const web = join(import.meta.dirname, '..', '..', '..', 'web');

/**
 * Bundles `source` (a module whose imports may use "$lib/") with the build settings of the
 * application's own build into a script that keeps its exports as `window[name]`.
 */
export async function bundleModules(name: string, source: string): Promise<string> {
  const require = createRequire(join(web, 'package.json'));
  const load = async (module: string) => import(pathToFileURL(require.resolve(module)).href);
  const vite = (await load('vite')) as typeof import('vite');
  const { svelte } = (await load('@sveltejs/vite-plugin-svelte')) as typeof import('@sveltejs/vite-plugin-svelte');
  const entry = join(paths.root, `${name}.ts`);
  writeFileSync(entry, source);
  const output = await vite.build({
    configFile: false,
    root: web,
    logLevel: 'silent',
    plugins: [svelte()],
    define: { 'process.env.NODE_ENV': JSON.stringify('production'), ...buildSettings() },
    // SvelteKit's own modules exist only inside its build: the addresses module is stood in for.
    resolve: { alias: { $lib: join(web, 'src', 'lib'), '$app/paths': join(import.meta.dirname, 'app-paths-shim.ts') } },
    build: { write: false, minify: false, lib: { entry, formats: ['iife'], name } },
  });
  const chunks = (Array.isArray(output) ? output : [output]).flatMap((result) => ('output' in result ? result.output : []));
  const code = chunks.find((chunk) => chunk.type === 'chunk')?.code;
  if (!code) throw new Error(`the bundle of ${name} holds no code`);
  return `${code}\nwindow[${JSON.stringify(name)}] = ${name};`;
}

/** Bundles `source` as `bundleModules` does and runs it in the page. */
export async function loadIntoPage(app: App, name: string, source: string): Promise<void> {
  await app.execute(await bundleModules(name, source));
  const loaded = await app.execute((name: string) => typeof (window as any)[name] === 'object', name);
  if (!loaded) throw new Error(`${name} did not load into the page`);
}
