// Builds modules of the interface from their sources into one script and runs it in the page, so
// that a test can drive a service the shipped pages do not load yet (the bundler leaves out what no
// page uses). The script works on the page's own native side: its HTTP, SQL and file plug-ins.
// Rune modules (".svelte.ts") are compiled by the interface's own Svelte compiler.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { build, transform, type Plugin } from 'esbuild';
import type { App } from './app.ts';

const web = fileURLToPath(new URL('../../../web/', import.meta.url));
const lib = `${web}src/lib`;

async function svelteCompiler(): Promise<{ compileModule: (source: string, options: object) => { js: { code: string } } }> {
  const resolved = createRequire(`${web}package.json`).resolve('svelte/compiler');
  return import(pathToFileURL(resolved.replace(/compiler\/index\.js$/, 'src/compiler/index.js')).href);
}

const interfaceSources = (): Plugin => ({
  name: 'interface-sources',
  setup(builder) {
    builder.onResolve({ filter: /^\$lib\// }, (args) =>
      builder.resolve(`./${args.path.slice('$lib/'.length)}`, { resolveDir: lib, kind: args.kind }),
    );
    builder.onLoad({ filter: /\.svelte\.ts$/ }, async (args) => {
      const { code } = await transform(await readFile(args.path, 'utf8'), { loader: 'ts' });
      const { compileModule } = await svelteCompiler();
      return { contents: compileModule(code, { filename: args.path, generate: 'client' }).js.code, loader: 'js' };
    });
  },
});

/**
 * Bundles `source` (a module whose imports may use "$lib/") with the build settings of the
 * interface and keeps its exports in the page as `window[name]`.
 */
export async function loadIntoPage(app: App, name: string, source: string, settings: Record<string, string>): Promise<void> {
  const result = await build({
    stdin: { contents: source, resolveDir: `${web}src`, loader: 'ts', sourcefile: `${name}.ts` },
    bundle: true,
    write: false,
    format: 'iife',
    globalName: name,
    platform: 'browser',
    conditions: ['browser', 'production'],
    target: 'es2022',
    logLevel: 'silent',
    define: Object.fromEntries(Object.entries(settings).map(([key, value]) => [key, JSON.stringify(value)])),
    plugins: [interfaceSources()],
  });
  const script = `${result.outputFiles[0]!.text}\nwindow[${JSON.stringify(name)}] = ${name};`;
  await app.execute(script);
  const loaded = await app.execute((name: string) => typeof (window as any)[name] === 'object', name);
  if (!loaded) throw new Error(`${name} did not load into the page`);
}
