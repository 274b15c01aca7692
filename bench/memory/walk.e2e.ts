// The application and a bare web view walked through the same screens, lap after lap: sign-in,
// horses, analyses, the result page of one seeded analysis (the next one each lap), back to horses.
// After each lap, once both have settled, the resident and proportional sizes of every process of
// each (the program and its WebKit processes) are written as one JSON line to PELMORA_BENCH_OUT.
// Run by bench/memory/run.sh through the end-to-end runner, which starts the stand-in backend.
import { appendFileSync, readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';

import { closeApp, launchApp, type App } from '../../tests/e2e/harness/app.ts';
import { backend, demoSignIn, signInNatively, until } from '../../tests/e2e/harness/backend.ts';
import { openPage } from '../../tests/e2e/harness/page.ts';

import { breakdown, cpuTicks, descendants, keepSmaps, measure, startBare } from './measure.ts';

const LAPS = Number(process.env.PELMORA_BENCH_LAPS ?? 10);
const SETTLE_MS = Number(process.env.PELMORA_BENCH_SETTLE_MS ?? 3000);
// After the last lap both stand this long more with no script run by the driver, and are measured
// again: what the driver's short scripts while it waits leave in the engine shows as the difference.
const REST_MS = Number(process.env.PELMORA_BENCH_REST_MS ?? 20000);
const out = process.env.PELMORA_BENCH_OUT!;
const round = process.env.PELMORA_BENCH_ROUND ?? '1';

const present = (app: App, selector: string) =>
  app.execute((s: string) => !!document.querySelector(s), selector) as Promise<boolean>;

// Navigates inside the running interface (no new page load), as the sidebar does.
async function go(app: App, path: string, ready: string) {
  await app.execute((p: string) => (window as any).__pelmoraNavigate(p), path);
  await until(`${path} to show ${ready}`, async () =>
    (await app.execute(() => location.pathname)) === path && (await present(app, ready)) ? true : undefined,
    60_000,
  );
}

let app: App | undefined;
let bare: ReturnType<typeof startBare> | undefined;

before(async () => {
  bare = startBare();
  app = await launchApp();
});

after(async () => {
  bare?.end();
  await closeApp(app);
});

test(`${LAPS} laps of the same screens, the application beside a bare web view`, async () => {
  const current = app!;
  const walker = bare!;
  const { token } = await demoSignIn();
  const listed = await backend('/api/analyses?pageSize=100&status=completed', { token });
  const results: string[] = listed.items.map((a: { analysisId: string }) => a.analysisId);
  if (results.length === 0) throw new Error('the demo account has no completed analysis');

  await until('the sign-in form', async () => ((await present(current, 'form')) ? true : undefined), 60_000);
  await walker.show('sign-in');
  await signInNatively(current);
  await openPage(current, '/app/horses');

  const driverPid = Number(process.env.PELMORA_E2E_DRIVER_PID);
  const steps: [string, (lap: number) => string, string][] = [
    ['horses', () => '/app/horses', '[data-slot="horses-table"] tbody tr[data-horse-id]'],
    ['analyses', () => '/app/analyses', '[data-slot="app-topbar"]'],
    ['result', (lap) => `/app/analyses/${results[lap % results.length]}`, '[data-testid="result-title"]'],
    ['horses', () => '/app/horses', '[data-slot="horses-table"] tbody tr[data-horse-id]'],
  ];
  let firstWebProcess: number | undefined;
  for (let lap = 0; lap <= LAPS; lap++) {
    // Lap 0 is the start: signed in, on the horses page, nothing walked yet.
    if (lap > 0) {
      for (const [screen, path, ready] of steps) {
        await go(current, path(lap - 1), ready);
        if (screen === 'result') {
          // The page has its video and its body points once the player can play; a result whose
          // video the stand-in does not give shows its page without one.
          await until('the result video', async () =>
            (await current.execute(() => (document.querySelector('[data-slot="video-player"] video') as HTMLVideoElement | null)?.readyState ?? 0)) >= 2
              ? true
              : undefined,
            20_000,
          ).catch(() => console.log(`no playable video on ${path(lap - 1)}`));
        }
        await walker.show(screen);
      }
    }
    await new Promise((r) => setTimeout(r, SETTLE_MS));
    // A web process that crashed is replaced and the page loaded again: its figures would read as
    // memory given back.
    const webProcess = descendants(driverPid, false).find((p) => p.name.startsWith('WebKitWebProces'))?.pid;
    firstWebProcess ??= webProcess;
    if (webProcess !== firstWebProcess) throw new Error(`the application's web process ended during lap ${lap}`);
    if (lap === 0 || lap === LAPS)
      keepSmaps(`round-${round}-lap-${lap}`, [
        ...descendants(driverPid, false).map((p) => ({ ...p, side: 'app' })),
        ...descendants(walker.pid, false).map((p) => ({ ...p, side: 'bare' })),
      ]);
    const line = {
      round,
      lap,
      load: readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' '),
      app: measure(descendants(driverPid, false)),
      bare: measure(descendants(walker.pid, true)),
      // The web content processes by kind of mapping, after the start and after the last lap.
      ...((lap === 0 || lap === LAPS) && {
        webProcesses: Object.fromEntries(
          [...descendants(driverPid, false).map((p) => ({ ...p, side: 'app' })), ...descendants(walker.pid, false).map((p) => ({ ...p, side: 'bare' }))]
            .filter((p) => p.name.startsWith('WebKitWebProces'))
            .map((p) => [`${p.side} ${p.pid}`, breakdown(p.pid)]),
        ),
      }),
    };
    appendFileSync(out, `${JSON.stringify(line)}\n`);
    console.log(
      `lap ${lap}: application ${Math.round(line.app.total.pss / 1024)} MiB PSS, bare ${Math.round(line.bare.total.pss / 1024)} MiB PSS`,
    );
  }
  if (REST_MS > 0) {
    // The web content processes' CPU time over the rest: what the page and the engine's timers
    // (the memory pressure handler's polls among them) cost while nothing is done.
    const webProcesses = [
      ...descendants(driverPid, false).map((p) => ({ ...p, side: 'app' })),
      ...descendants(walker.pid, false).map((p) => ({ ...p, side: 'bare' })),
    ].filter((p) => p.name.startsWith('WebKitWebProces'));
    const ticksBefore = webProcesses.map((p) => cpuTicks(p.pid));
    await new Promise((r) => setTimeout(r, REST_MS));
    const cpu = Object.fromEntries(webProcesses.map((p, i) => [p.side, cpuTicks(p.pid) - ticksBefore[i]!]));
    const rest = {
      round,
      lap: LAPS,
      rest: true,
      load: readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' '),
      app: measure(descendants(driverPid, false)),
      bare: measure(descendants(walker.pid, true)),
      restMs: REST_MS,
      cpuTicks: cpu,
    };
    appendFileSync(out, `${JSON.stringify(rest)}\n`);
    console.log(
      `lap ${LAPS} at rest: application ${Math.round(rest.app.total.pss / 1024)} MiB PSS, bare ${Math.round(rest.bare.total.pss / 1024)} MiB PSS; ` +
        `web process CPU over ${REST_MS / 1000} s: application ${cpu.app ?? '?'} ticks, bare ${cpu.bare ?? '?'} ticks`,
    );
  }
});
