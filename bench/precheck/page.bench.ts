// The page's half of the pre-check benchmark: the whole pre-check of one clip as the page runs it
// (the call, the answer across the bridge, the report on the page's thread), in the running
// application. Until a screen calls the pre-check, the built report module is injected into the page.
// Each counted round is paired with one run of the native figures (bench/video: full decode, bare
// decode, bare inference, validation alone with and without probes) right after it, so that both
// halves of a ratio are measured under the same load of the shared machine.
// Run by run.sh through the end-to-end runner, which starts the application under Xvfb.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { closeApp, launchApp, type App } from '../../tests/e2e/harness/app.ts';
import { frameExtractOptions } from '../../web/src/lib/precheck/validate-video.ts';

const top = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const clip = process.env.PELMORA_BENCH_CLIP!;
const rounds = Number(process.env.PELMORA_BENCH_ROUNDS ?? 5);
const nativeBench = process.env.PELMORA_BENCH_NATIVE!;

// One run of the native benchmarks on the same clip, as Google Benchmark's JSON.
function nativeFigures(): unknown {
  const folder = mkdtempSync(join(tmpdir(), 'pelmora-precheck-'));
  try {
    const out = join(folder, 'native.json');
    execFileSync(nativeBench, [`--benchmark_out=${out}`, '--benchmark_out_format=json'], {
      env: { ...process.env, PELMORA_BENCH_CLIP: clip },
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    return JSON.parse(readFileSync(out, 'utf8'));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The report module as the page would load it: one script defining window.__pelmoraPrecheck.
function reportBundle(): string {
  // esbuild comes with the end-to-end runner's TypeScript loader.
  const esbuild = createRequire(join(top, 'tests', 'e2e', 'package.json'))('esbuild') as typeof import('esbuild');
  const built = esbuild.buildSync({
    stdin: {
      contents: "export { buildValidationReport } from './report'; export * as contrast from './contrast';",
      resolveDir: join(top, 'web', 'src', 'lib', 'precheck'),
      loader: 'ts',
    },
    bundle: true,
    format: 'iife',
    globalName: '__pelmoraPrecheck',
    target: 'es2022',
    write: false,
  });
  return `${built.outputFiles[0]!.text}\nwindow.__pelmoraPrecheck = __pelmoraPrecheck;`;
}

interface Round {
  callMs: number;
  reportMs: number;
  frames: number;
  answerBytes: number;
  native: unknown;
}

let app: App | undefined;
before(async () => {
  app = await launchApp();
});
after(async () => {
  await closeApp(app);
});

test('the whole pre-check of the clip, as the page runs it', async () => {
  await app!.execute(reportBundle());
  const measured: Round[] = [];
  // The first round loads the detector and warms the caches; it is not counted.
  for (let round = 0; round <= rounds; round++) {
    const result = (await app!.executeAsync(
      (path: string, opts: unknown, done: (r: unknown) => void) => {
        const ipc = (window as any).__PELMORA_IPC__;
        const precheck = (window as any).__pelmoraPrecheck;
        const channel = ipc.transformCallback(() => {});
        const started = performance.now();
        ipc.invoke('validate_video_frames', { path, opts, onProgress: `__CHANNEL__:${channel}` }).then(
          (answer: any) => {
            const answered = performance.now();
            precheck.buildValidationReport(answer, {}, precheck.contrast);
            const reported = performance.now();
            ipc.unregisterCallback(channel);
            done({
              callMs: answered - started,
              reportMs: reported - answered,
              frames: answer.frames.length,
              answerBytes: JSON.stringify(answer).length,
            });
          },
          (rejection: unknown) => done({ error: String(rejection) }),
        );
      },
      clip,
      frameExtractOptions({}),
    )) as Round & { error?: string };
    if (result.error) throw new Error(result.error);
    if (round > 0) measured.push({ ...result, native: nativeFigures() });
  }
  writeFileSync(process.env.PELMORA_BENCH_OUT!, JSON.stringify(measured));
});
