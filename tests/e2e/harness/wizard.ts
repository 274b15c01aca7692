// The new-analysis wizard as its test files drive it: its texts, its buttons, the demo user with the
// horse Aurora, and videos kept for later as the application stores them.
import { copyFileSync, mkdirSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import { paths, screenshot as saveScreenshot, useApp, type App } from './app.ts';
import { backend, resetBackend, signInNatively, until } from './backend.ts';
import { offlineDbReady, offlineInsert, offlineWrite } from './offline.ts';
import { textOf } from './screen.ts';

const here = dirname(fileURLToPath(import.meta.url));
export const CLIP_720P = resolve(here, '../../../fixtures/precheck/clips/two-pass-720p.mp4');
export const CLIP_PASSES = resolve(here, '../../../fixtures/precheck/clips/left-right.mp4');
export const WIZARD = '[data-slot="new-analysis"]';
export const GUIDE = '[data-slot="recording-guide"]';
export const EDITOR = '[data-slot="video-editor"]';
const keptDir = join(paths.appData, 'kept-videos');

export const wizardSays = (app: App, pattern: RegExp, limitMs = 60_000) =>
  until(
    `the wizard to show ${pattern}`,
    async () => {
      const text = await textOf(app, WIZARD);
      return text && pattern.test(text) ? text : undefined;
    },
    limitMs,
  );

// Clicks the first button inside `scope` whose text is `label` (the page's own click handler runs).
export async function press(app: App, label: string, scope = 'body') {
  await until(`the button "${label}"`, async () =>
    (await app.execute(
      (s: string, l: string) => {
        const button = [...document.querySelectorAll(`${s} button, ${s} a`)].find(
          (b) =>
            ((b as HTMLElement).innerText.trim() === l || b.getAttribute('aria-label') === l) &&
            !(b as HTMLButtonElement).disabled,
        ) as HTMLElement | undefined;
        button?.click();
        return Boolean(button);
      },
      scope,
      label,
    ))
      ? true
      : undefined,
  );
}

// The window is captured as last painted: a moment lets the change just seen reach the screen.
export async function screenshot(app: App, name: string) {
  await new Promise((resolve) => setTimeout(resolve, 500));
  await saveScreenshot(app, name);
}

export const setSettings = (settings: Record<string, unknown>) => backend('/__control/settings', { body: settings });

// The demo user signed in on a fresh backend, with the id of its horse Aurora.
export async function signInWithAurora(app: App) {
  await resetBackend();
  const { session } = await signInNatively(app);
  const horses = (await backend('/api/horses', { token: session.token })) as { horseId: string; name: string }[];
  return { userId: session.userId as string, auroraId: horses.find((horse) => horse.name === 'Aurora')!.horseId };
}

// One application for a test file, signed in as the seeded rider whose horse Aurora the wizard
// is opened for; the backend is reset after the file.
export function useAppWithAurora() {
  const app = useApp();
  const rider = { userId: '', auroraId: '' };
  before(async () => {
    Object.assign(rider, await signInWithAurora(app.current()));
  });
  after(async () => {
    await resetBackend().catch(() => {});
  });
  return { app, rider };
}

// What the page stores once the user went through the recording guide and its quiz: the wizard
// then goes straight to the video step. Loads `path` with that storage.
export async function openWithGuideDone(app: App, path: string, userId: string) {
  await app.execute(
    (path: string, userId: string) => {
      localStorage.setItem('pelmora_video_guide_seen', 'true');
      localStorage.setItem(`pelmora_analysis_quiz_completed:${userId}`, 'true');
      (window as any).__e2eOldPage = true;
      location.assign(path);
    },
    path,
    userId,
  );
  await app.waitUntil(async () => app.execute(() => !(window as any).__e2eOldPage && document.readyState === 'complete'), {
    timeout: 30000,
    timeoutMsg: `${path} did not load`,
  });
}

// A video kept for later by the demo user, as the application stores it: a copy of the 720p clip
// under "kept-videos" and its record in the offline database (once the interface has made it).
export async function keptVideo(app: App, id: string, userId: string, horseId: string) {
  await offlineDbReady(app);
  mkdirSync(keptDir, { recursive: true });
  const localVideoPath = join(keptDir, `${id}.mp4`);
  copyFileSync(CLIP_720P, localVideoPath);
  const record = {
    id,
    ownerUserId: userId,
    horseId,
    horseName: 'Aurora',
    localVideoPath,
    fileSize: statSync(localVideoPath).size,
    createdAt: Date.now(),
    fps: 25,
    width: 1280,
    height: 720,
    duration: 14,
    warnings: [],
  };
  await offlineWrite(app, [offlineInsert('kept_videos', record)]);
  return record;
}
