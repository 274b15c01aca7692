// The page's own modules, as the running interface holds them: a module loaded by the page is
// found by a text that only it contains and imported again from the same address (or from the
// address of its on-demand entry, which keeps the export names), which answers the same module
// instance. What a test takes from it is kept under a name for later scripts.
import type { App } from './app.ts';

/**
 * Finds, among the modules the page has loaded, the export that has all of `members`, in the
 * module that contains `marker`; keeps it as `window.__e2eModules[name]`.
 */
export async function takePageExport(app: App, name: string, marker: string, members: string[]): Promise<void> {
  const found = (await app.executeAsync(
    (name: string, marker: string, members: string[], done: (r: unknown) => void) => {
      const w = window as any;
      w.__e2eModules ??= {};
      const urls = new Set<string>();
      for (const entry of performance.getEntriesByType('resource')) urls.add(entry.name);
      for (const link of document.querySelectorAll<HTMLLinkElement>('link[rel="modulepreload"]')) urls.add(link.href);
      const scripts = [...urls].filter((url) => new URL(url).pathname.startsWith('/_app/') && url.endsWith('.js'));
      (async () => {
        // The modules that contain the marker, and those they load on demand: a module that is
        // imported on demand keeps its export names there.
        const candidates: string[] = [];
        for (const url of scripts) {
          const text = await (await fetch(url)).text();
          if (!text.includes(marker)) continue;
          candidates.push(url);
          for (const [, target] of text.matchAll(/import\(\s*[`'"](\.{1,2}\/[^`'"]+\.js)[`'"]/g)) {
            candidates.push(new URL(target!, url).href);
          }
        }
        // The bundler may gather a module's exports into one namespace object that the chunk
        // exports under a short name: those are looked into as well.
        const holds = (value: any) => value && typeof value === 'object' && members.every((member) => member in value);
        for (const url of candidates) {
          const module = await import(/* @vite-ignore */ url);
          for (const value of Object.values(module) as any[]) {
            const inner = value && typeof value === 'object' && !holds(value) ? (Object.values(value) as any[]) : [];
            const found = [value, ...inner].find(holds);
            if (found) {
              w.__e2eModules[name] = found;
              return true;
            }
          }
        }
        return false;
      })().then(done, (error) => done(String(error)));
    },
    name,
    marker,
    members,
  )) as boolean | string;
  if (found !== true) throw new Error(`no page module with ${members.join(', ')} next to "${marker}": ${found}`);
}
