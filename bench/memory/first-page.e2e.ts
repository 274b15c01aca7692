// The first page alone, four ways, one after the other in one run: the bare web view on its static
// page, the bare view on the application's own built interface (served here over HTTP, without the
// native bridge), the application started without a WebDriver session (and again under each changed
// environment of PELMORA_BENCH_VARIANTS), and the application under the driver, each on the sign-in
// page. What the interface costs the engine by itself and what the
// driver's session adds show as the differences between them. Each is written as one JSON line to
// PELMORA_BENCH_OUT, its web content process split by kind of mapping.
//   flock /tmp/pelmora-e2e.lock env PELMORA_APP=<binary> PELMORA_BENCH_BARE=<bare walker> \
//     PELMORA_BENCH_OUT=<file> node run.mjs ../../bench/memory/first-page.e2e.ts   (in tests/e2e)
import { spawn } from 'node:child_process';
import { appendFileSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { after, test } from 'node:test';

import { closeApp, launchApp, type App } from '../../tests/e2e/harness/app.ts';
import { until } from '../../tests/e2e/harness/backend.ts';

import { breakdown, descendants, keepSmaps, measure, startBare } from './measure.ts';

const SETTLE_MS = Number(process.env.PELMORA_BENCH_SETTLE_MS ?? 12000);
const out = process.env.PELMORA_BENCH_OUT!;
const built = join(import.meta.dirname, '..', '..', 'web', 'build');
const TYPES: Record<string, string> = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.json': 'application/json', '.png': 'image/png', '.svg': 'image/svg+xml', '.woff2': 'font/woff2' };

function record(label: string, root: number, withRoot: boolean) {
  const processes = descendants(root, withRoot);
  const web = processes.filter((p) => p.name.startsWith('WebKitWebProces'));
  keepSmaps(`first-page-${label}`, web.map((p) => ({ ...p, side: label })));
  const line = {
    label,
    load: readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' '),
    total: measure(processes).total,
    webProcesses: Object.fromEntries(web.map((p) => [p.pid, breakdown(p.pid)])),
  };
  appendFileSync(out, `${JSON.stringify(line)}\n`);
  const anonymous = web.map((p) => Math.round((line.webProcesses[p.pid]?.anonymous?.rss ?? 0) / 1024));
  console.log(`${label}: ${Math.round(line.total.pss / 1024)} MiB PSS in all, web process anonymous ${anonymous.join(', ')} MiB RSS (load ${line.load})`);
}

const settle = () => new Promise((r) => setTimeout(r, SETTLE_MS));
let app: App | undefined;
after(() => closeApp(app));

test('the first page: the bare view, the bare view on the interface, the application without and with the driver', async () => {
  // The built interface over HTTP; unknown paths get the page itself, as its router expects.
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url ?? '/', 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    let file = join(built, path);
    let body: Buffer;
    try {
      body = readFileSync(file);
    } catch {
      file = join(built, 'index.html');
      body = readFileSync(file);
    }
    response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const port = (server.address() as { port: number }).port;
  try {
    for (const [label, screen] of [
      ['bare-static', 'sign-in'],
      ['bare-interface', `url http://127.0.0.1:${port}/`],
    ] as const) {
      const bare = startBare();
      await bare.show(screen);
      await settle();
      record(label, bare.pid, true);
      bare.end();
    }
  } finally {
    server.close();
  }

  // Without the driver the application can be started with a changed environment: each variant
  // of PELMORA_BENCH_VARIANTS ({"label": {"NAME": "value"}, ...}) in turn beside the unchanged one,
  // PELMORA_BENCH_REPEATS times, so that the two alternate under the same load.
  const variants: Record<string, Record<string, string>> = { 'app-without-driver': {}, ...JSON.parse(process.env.PELMORA_BENCH_VARIANTS ?? '{}') };
  for (let repeat = 0; repeat < Number(process.env.PELMORA_BENCH_REPEATS ?? 1); repeat++) {
    for (const [label, env] of Object.entries(variants)) {
      const alone = spawn(process.env.PELMORA_APP!, [], { stdio: 'ignore', env: { ...process.env, ...env } });
      const exited = new Promise((resolve) => alone.on('exit', resolve));
      await settle();
      record(label, alone.pid!, true);
      alone.kill('SIGTERM');
      await exited;
    }
  }

  app = await launchApp();
  const current = app;
  await until('the sign-in form', async () => ((await current.execute(() => !!document.querySelector('form'))) ? true : undefined), 60_000);
  await settle();
  record('app-with-driver', Number(process.env.PELMORA_E2E_DRIVER_PID), false);
});
