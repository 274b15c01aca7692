// The web content process's CPU time while the application stands idle: signed in on the horses
// page, settled, then PELMORA_BENCH_IDLE_MS (60 s) with no script run by the driver. Its user and
// system time, its waited-for children's included, from /proc/<pid>/stat, so that threads that end
// meanwhile still count. Run against two builds (PELMORA_APP) in turn to see what a timer costs.
//   flock /tmp/pelmora-e2e.lock env PELMORA_APP=<binary> node run.mjs ../../bench/memory/idle-cpu.e2e.ts
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { closeApp, launchApp, type App } from '../../tests/e2e/harness/app.ts';
import { signInNatively, until } from '../../tests/e2e/harness/backend.ts';
import { openPage } from '../../tests/e2e/harness/page.ts';

import { cpuTicks, descendants } from './measure.ts';

const IDLE_MS = Number(process.env.PELMORA_BENCH_IDLE_MS ?? 60000);
const SETTLE_MS = Number(process.env.PELMORA_BENCH_SETTLE_MS ?? 5000);

let app: App | undefined;
before(async () => {
  app = await launchApp();
});
after(() => closeApp(app));

test('the web process idle on the horses page', async () => {
  const current = app!;
  await until('the sign-in form', async () => ((await current.execute(() => !!document.querySelector('form'))) ? true : undefined), 60_000);
  await signInNatively(current);
  await openPage(current, '/app/horses');
  await new Promise((r) => setTimeout(r, SETTLE_MS));
  const web = descendants(Number(process.env.PELMORA_E2E_DRIVER_PID), false).find((p) => p.name.startsWith('WebKitWebProces'));
  if (!web) throw new Error('no web content process');
  const start = cpuTicks(web.pid, true);
  await new Promise((r) => setTimeout(r, IDLE_MS));
  console.log(`web process CPU over ${IDLE_MS / 1000} s idle: ${cpuTicks(web.pid, true) - start} ticks (load ${readFileSync('/proc/loadavg', 'utf8').split(' ')[0]})`);
});
