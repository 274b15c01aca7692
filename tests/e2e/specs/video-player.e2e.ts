import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { paths, useApp, type App } from '../harness/app.ts';
import { bundleModules } from '../harness/page-bundle.ts';
import { OVERLAY_RECORDING_TYPES, pickRecordingType, recordingFile } from '../../../web/src/lib/video-player/recording-support.ts';

const repo = join(import.meta.dirname, '..', '..', '..');
const web = join(repo, 'web');
const clip = join(repo, 'fixtures', 'clips', 'analysis-clean.mp4');
const pose = JSON.parse(readFileSync(join(repo, 'fixtures', 'analyses', 'pose.json'), 'utf8'));

const lib = join(web, 'src', 'lib');
const downloadModules = [
  `export { prepareDownload } from '${join(lib, 'video-player', 'prepare-download.ts')}';`,
  `export { renderOverlayVideo } from '${join(lib, 'video-player', 'render-overlay-video.ts')}';`,
  `export { canRecordOverlay, findRecordingType, probeRecording } from '${join(lib, 'video-player', 'recording-support.ts')}';`,
].join('\n');
const playerModule = [
  `import { mount } from 'svelte';`,
  `import { VideoPlayer } from '${join(lib, 'components', 'video-player', 'index.ts')}';`,
  `export const mountPlayer = (target, props) => mount(VideoPlayer, { target, props });`,
].join('\n');

function probe(file: string): { duration: number; codecs: string[] } {
  const answer = JSON.parse(
    execFileSync('ffprobe', ['-v', 'error', '-show_entries', 'format=duration:stream=codec_name', '-of', 'json', file], { encoding: 'utf8' }),
  );
  return { duration: Number(answer.format.duration), codecs: answer.streams.map((stream: { codec_name: string }) => stream.codec_name) };
}

// The picture at `seconds` as RGB bytes, at the overlay's size.
function frameAt(file: string, seconds: number): Buffer {
  return execFileSync('ffmpeg', ['-v', 'error', '-ss', String(seconds), '-i', file, '-frames:v', '1', '-s', `${pose.width}x${pose.height}`, '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-'], {
    maxBuffer: 16 * 1024 * 1024,
  });
}

// The share of the points of a row whose centre pixel has the point's colour (each channel
// within a coding error), for the row around `seconds` where that share is largest.
function pointsShown(frame: Buffer, seconds: number): { row: number; share: number } {
  const near = (pixel: number, colour: string) =>
    [0, 1, 2].every((channel) => Math.abs(frame[pixel + channel]! - parseInt(colour.slice(1 + 2 * channel, 3 + 2 * channel), 16)) <= 48);
  const middle = Math.round(seconds * pose.fps);
  let best = { row: middle, share: 0 };
  for (let row = middle - 6; row <= middle + 6; row++) {
    const xy: number[] = pose.points[row];
    let shown = 0;
    for (let part = 0; part < pose.bodyparts.length; part++) {
      const x = Math.round(xy[2 * part]!);
      const y = Math.round(xy[2 * part + 1]!);
      if (near((y * pose.width + x) * 3, pose.colors[part])) shown++;
    }
    const share = shown / pose.bodyparts.length;
    if (share > best.share) best = { row, share };
  }
  return best;
}

// Runs `body` in the page with the bundled modules as `player` and answers what it resolves with.
async function inPage<T>(app: App, script: string, body: string, ...args: unknown[]): Promise<T> {
  return app.executeAsync(
    new Function(
      '...args',
      `const done = args.pop();
       if (!window.__pelmoraDownload) { ${script} }
       const player = window.__pelmoraDownload;
       const base64 = (blob) => new Promise((resolve, reject) => {
         const reader = new FileReader();
         reader.onload = () => resolve(String(reader.result).slice(String(reader.result).indexOf(',') + 1));
         reader.onerror = () => reject(reader.error);
         reader.readAsDataURL(blob);
       });
       (async function () { ${body} }).apply(null, args).then((value) => done({ value }), (error) => done({ error: String(error && error.name) + ': ' + String(error && error.message) }));`,
    ) as () => void,
    ...args,
  ).then((answer: any) => {
    if ('error' in answer) throw new Error(answer.error);
    return answer.value as T;
  });
}

describe('video player in the web view', () => {
  const app = useApp();
  let script = '';
  let fileUrl = '';
  let objectUrl = '';

  before(async () => {
    script = await bundleModules('__pelmoraDownload', downloadModules);
    // The analysis video as the caches keep it: a file in the application's data folder.
    const folder = join(paths.appData, 'video-cache');
    mkdirSync(folder, { recursive: true });
    copyFileSync(clip, join(folder, 'video-e2e-clean.mp4'));
    fileUrl = await app.current().execute((path: string) => (window as any).__PELMORA_IPC__.convertFileSrc(path), join(folder, 'video-e2e-clean.mp4'));
    // And as the result page plays it: an object URL of the cached bytes.
    objectUrl = await app.current().execute((clip: string) => {
      const bytes = Uint8Array.from(atob(clip), (c) => c.charCodeAt(0));
      return URL.createObjectURL(new Blob([bytes], { type: 'video/mp4' }));
    }, readFileSync(clip).toString('base64'));
  });

  test('the recorder takes the MP4 types, a canvas can be captured and presented frames are reported', async () => {
    const page = await app.current().execute((types: readonly string[]) => {
      const recorder = (window as any).MediaRecorder;
      return {
        recorder: typeof recorder,
        takes: types.filter((type) => recorder?.isTypeSupported(type)),
        capture: typeof (HTMLCanvasElement.prototype as any).captureStream,
        frameReports: typeof HTMLVideoElement.prototype.requestVideoFrameCallback,
      };
    }, OVERLAY_RECORDING_TYPES);
    assert.deepEqual(page, {
      recorder: 'function',
      takes: ['video/mp4;codecs=avc1', 'video/mp4'],
      capture: 'function',
      frameReports: 'function',
    });
    const type = pickRecordingType((candidate) => page.takes.includes(candidate));
    assert.equal(type, 'video/mp4;codecs=avc1');
    assert.deepEqual(recordingFile(type!), { extension: 'mp4', mime: 'video/mp4' });
    // So a download with the points on takes the recording path, not the plain file.
    assert.equal(await inPage<boolean>(app.current(), script, 'return player.canRecordOverlay();'), true);
  });

  test('a video from the local-file server taints the canvas unless it is loaded for CORS', async () => {
    const tainted = await app.current().executeAsync((url: string, done: (r: unknown) => void) => {
      const drawOnce = (crossOrigin: string | null) =>
        new Promise<string>((resolve) => {
          const video = document.createElement('video');
          video.muted = true;
          if (crossOrigin !== null) video.crossOrigin = crossOrigin;
          video.addEventListener('error', () => resolve(`load error ${video.error?.code}`));
          video.addEventListener('loadeddata', () => {
            const canvas = document.createElement('canvas');
            canvas.width = 8;
            canvas.height = 8;
            const context = canvas.getContext('2d')!;
            context.drawImage(video, 0, 0, 8, 8);
            try {
              context.getImageData(0, 0, 1, 1);
              resolve('readable');
            } catch (error) {
              resolve((error as Error).name);
            }
            video.removeAttribute('src');
            video.load();
          });
          video.src = url;
        });
      Promise.all([drawOnce('anonymous'), drawOnce(null)]).then(done);
    }, fileUrl);
    assert.deepEqual(tainted, ['readable', 'SecurityError']);
  });

  test('without anything drawn the download is the source file, from an object URL or the local-file server', async () => {
    const sizes = await inPage<number[]>(
      app.current(),
      script,
      `const [objectUrl, fileUrl] = arguments;
       const sizes = [];
       for (const src of [objectUrl, fileUrl]) {
         const file = await player.prepareDownload({ src, overlay: null, points: false, trail: 'none', videoOpacity: 1 });
         if (file.extension !== 'mp4' || file.mime !== 'video/mp4') throw new Error('not an mp4 file');
         sizes.push(file.blob.size);
       }
       return sizes;`,
      objectUrl,
      fileUrl,
    );
    const size = statSync(clip).size;
    assert.deepEqual(sizes, [size, size]);
  });

  test('a recording plays the whole video hidden and draws every presented frame, though here it delivers no bytes', async () => {
    const outcome = await inPage<{ error: string; progress: number[]; leftovers: number }>(
      app.current(),
      script,
      `const [src, overlay] = arguments;
       const progress = [];
       let error = '';
       try {
         await player.renderOverlayVideo({ src, overlay, points: true, trail: 'ground', videoOpacity: 0.5, onProgress: (f) => progress.push(f) });
       } catch (failure) {
         error = failure.message;
       }
       return { error, progress, leftovers: document.querySelectorAll('video').length };`,
      objectUrl,
      pose,
    );
    // The hidden copy played to its end and reported its pictures on the way (how many it
    // presents depends on the machine's load).
    assert.ok(outcome.progress.length >= 2, `only ${outcome.progress.length} progress reports`);
    assert.equal(outcome.progress.at(-1), 1);
    assert.deepEqual([...outcome.progress].sort((a, b) => a - b), outcome.progress);
    assert.equal(outcome.leftovers, 0);
    // WebKitGTK 2.50 links GStreamer's "autovideoflip" (GStreamer 1.24) in front of every video
    // encoder of a recording; with Debian 12's GStreamer 1.22 the encoder's input stays unlinked,
    // so the recorder takes the MP4 types and then delivers nothing, whatever encoder is installed.
    assert.equal(outcome.error, 'the recording holds no data');
  });

  test('the probe finds that no type records here, so the download with the points on is drawn frame by frame and encoded', async () => {
    // Each probe of a type that delivers nothing runs to its limit, and the recorder's stop waits
    // for data that never comes: longer than the driver's usual script time.
    await app.current().setTimeout({ script: 120_000 });
    const probes = await inPage<Record<string, boolean>>(
      app.current(),
      script,
      `const answers = {};
       for (const type of ['video/mp4;codecs=avc1', 'video/mp4']) answers[type] = await player.probeRecording(type);
       return answers;`,
    );
    assert.deepEqual(probes, { 'video/mp4;codecs=avc1': false, 'video/mp4': false });

    const download = await inPage<{ found: string | null; extension: string; mime: string; bytes: string; plainInstead: boolean; progress: number[] }>(
      app.current(),
      script,
      `const [src, overlay] = arguments;
       const found = await player.findRecordingType();
       const progress = [];
       const file = await player.prepareDownload({ src, overlay, points: true, trail: 'none', videoOpacity: 1, onProgress: (f) => progress.push(f) });
       return { found, extension: file.extension, mime: file.mime, bytes: await base64(file.blob), plainInstead: file.plainInstead, progress };`,
      objectUrl,
      pose,
    );
    await app.current().setTimeout({ script: 30_000 });
    assert.deepEqual(
      { found: download.found, extension: download.extension, mime: download.mime, plainInstead: download.plainInstead },
      { found: null, extension: 'mp4', mime: 'video/mp4', plainInstead: false },
    );
    // One report per drawn frame, rising to the whole.
    assert.ok(download.progress.length >= pose.points.length, `only ${download.progress.length} progress reports`);
    assert.deepEqual([...download.progress].sort((a, b) => a - b), download.progress);
    assert.equal(download.progress.at(-1), 1);
    // The pictures and the encoded file of the run are gone.
    const drawnFolder = join(paths.appData, 'drawn-video');
    assert.deepEqual(existsSync(drawnFolder) ? readdirSync(drawnFolder) : [], []);

    const saved = join(paths.root, 'video-player-drawn.mp4');
    writeFileSync(saved, Buffer.from(download.bytes, 'base64'));
    const probed = probe(saved);
    assert.deepEqual(probed.codecs, ['h264']);
    assert.ok(Math.abs(probed.duration - probe(clip).duration) <= 1, `${probed.duration} s saved of a ${probe(clip).duration} s clip`);
    // Decoded to its end without an error, so the file plays through.
    execFileSync('ffmpeg', ['-v', 'error', '-xerror', '-i', saved, '-f', 'null', '-']);

    // Where the points of the picture's row lie, the saved frame has their colours and the clip's
    // own frame has not. Points that overlap hide each other's centres and the two lossy codings
    // blur small dots, so not every centre keeps its colour. Each frame is drawn with its own row,
    // so the best match lies next to the frame's row.
    const seconds = 2;
    const drawn = pointsShown(frameAt(saved, seconds), seconds);
    const plain = pointsShown(frameAt(clip, seconds), seconds);
    assert.ok(drawn.share >= 0.6, `${Math.round(drawn.share * 100)} % of the points drawn in row ${drawn.row}`);
    assert.ok(Math.abs(drawn.row - seconds * pose.fps) <= 1, `the frame at ${seconds} s shows row ${drawn.row}`);
    assert.ok(plain.share <= 0.3, `${Math.round(plain.share * 100)} % of the points' colours already in the clip`);
  });

  // Mounts a player over the page's own screen, paused at `seconds` after `steps` of script run on
  // it (data-slot names of controls to press), and answers what it shows.
  async function showPlayer(seconds: number, presses: string[] = []) {
    const page = app.current();
    if (!(await page.execute(() => '__pelmoraPlayer' in window))) {
      await page.execute(await bundleModules('__pelmoraPlayer', playerModule));
    }
    return (await page.executeAsync(
      (src: string, overlay: unknown, seconds: number, presses: string[], done: (r: unknown) => void) => {
        document.querySelector('[data-e2e-host]')?.remove();
        // The page's own screen stays underneath; the player gets a plain page of its own over it.
        const host = document.createElement('div');
        host.dataset.e2eHost = '';
        host.className = 'bg-background';
        host.style.cssText = 'position: fixed; inset: 0; z-index: 100; overflow: auto; padding: 32px;';
        const column = host.appendChild(document.createElement('div'));
        column.style.cssText = 'max-width: 640px; margin: 0 auto;';
        document.body.append(host);
        (window as any).__pelmoraPlayer.mountPlayer(column, { src, poseOverlay: overlay, autoplay: false, canDownload: true });
        const video = column.querySelector('video')!;
        const slot = (name: string) => column.querySelector<HTMLElement>(`[data-slot="${name}"]`);
        video.addEventListener('seeked', () => {
          requestAnimationFrame(() => requestAnimationFrame(() => {
            const box = (name: string) => {
              const rect = slot(name)!.getBoundingClientRect();
              return [rect.left, rect.top, rect.width, rect.height].map(Math.round);
            };
            done({
              box: box('video-player-box'),
              canvas: box('pose-overlay'),
              clock: slot('video-clock')!.textContent,
              speed: slot('video-speed-button')!.textContent!.trim(),
              points: slot('video-points-toggle')!.getAttribute('aria-pressed'),
              trail: slot('video-trail-button')?.dataset.trail,
              opacity: getComputedStyle(video).opacity,
              background: getComputedStyle(slot('video-player-box')!).backgroundColor,
            });
          }));
        }, { once: true });
        video.addEventListener('loadedmetadata', () => {
          for (const name of presses) slot(name)!.click();
          video.currentTime = seconds;
        }, { once: true });
      },
      objectUrl,
      pose,
      seconds,
      presses,
    )) as { box: number[]; canvas: number[]; clock: string; speed: string; points: string; trail: string; opacity: string; background: string };
  }

  test('the player shows the demo video with its points over the paused picture and its controls', async () => {
    const shown = await showPlayer(1.5);
    // The canvas lies over the whole picture, inside the box's border.
    const inner = shown.box[2]! - 2;
    assert.deepEqual(shown.canvas.slice(2), [inner, Math.round((inner * 180) / 320)]);
    assert.deepEqual(
      { clock: shown.clock, speed: shown.speed, points: shown.points, trail: shown.trail, opacity: shown.opacity },
      { clock: '0:01 / 0:04', speed: '1x', points: 'true', trail: 'none', opacity: '1' },
    );
    assert.equal(shown.background, 'rgb(0, 0, 0)');
  });

  test('a stored visibility fades the picture over the page under the points and their trail', async () => {
    await app.current().execute(() => localStorage.setItem('pelmora.videoOpacity', '0.35'));
    const shown = await showPlayer(2.5, ['video-trail-button']);
    assert.deepEqual({ opacity: shown.opacity, trail: shown.trail }, { opacity: '0.35', trail: 'ground' });
    assert.notEqual(shown.background, 'rgb(0, 0, 0)');
    await app.current().execute(() => localStorage.removeItem('pelmora.videoOpacity'));
  });

  test('scrolled out of view the player floats as a small preview at the top', async () => {
    await showPlayer(1);
    const floating = await app.current().executeAsync((done: (r: unknown) => void) => {
      const host = document.querySelector<HTMLElement>('[data-e2e-host]')!;
      host.append(Object.assign(document.createElement('div'), { style: 'height: 2000px' }));
      host.scrollTop = 600;
      setTimeout(() => {
        const box = document.querySelector<HTMLElement>('[data-slot="video-player-box"]')!;
        const rect = box.getBoundingClientRect();
        done({ mini: box.dataset.mini, rect: [rect.left, rect.top, rect.width].map(Math.round), overlayControls: !!box.querySelector('[data-slot="video-points-toggle"]') });
      }, 200);
    });
    assert.deepEqual(floating, { mini: 'true', rect: [16, 72, 320], overlayControls: false });
  });

  test('fullscreen fills the window with the picture fitted and the controls at the bottom', async () => {
    const shown = await showPlayer(2, ['video-fullscreen-button']);
    const size = await app.current().execute(() => [window.innerWidth, window.innerHeight]);
    assert.deepEqual(shown.box, [0, 0, ...size]);
    // The video element fills the window (its picture fitted inside), and the points' canvas
    // covers the element.
    assert.deepEqual(shown.canvas, [0, 0, ...size]);
  });
});
