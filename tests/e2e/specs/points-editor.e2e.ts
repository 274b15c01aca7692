import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { before, describe, test } from 'node:test';

import { type App, invoke, screenshot, useApp } from '../harness/app.ts';
import { api, backend, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, fillIn, pressKey } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { openAnalysis, pathname, shown, showsText, text } from '../harness/result-page.ts';

// The administrators' tools in the real window: the panel under the result tabs with its move
// dialog, and the points editor on frames extracted from the analysis's clean video, where a point
// is dragged, the front legs are swapped with key 2 and the corrections are sent. A user without
// the role sees neither, and the page asks nothing of the administrators' calls for them.

const xdotool = (...args: string[]) => execFileSync('xdotool', args, { encoding: 'utf8' });

// Where the page's viewport origin lies on the screen: the pointer is put on an element by a real
// click, and the page and the X server each say where it is.
async function viewportOnScreen(app: App, selector: string): Promise<{ x: number; y: number }> {
  await app.execute(() => {
    const w = window as any;
    addEventListener('mousemove', (e) => (w.__e2eClient = [e.clientX, e.clientY]), { capture: true });
  });
  await clickOn(app, selector);
  xdotool('mousemove_relative', '--', '1', '0');
  const client = await until('the page to see the pointer', async () => (await app.execute(() => (window as any).__e2eClient)) as [number, number] | undefined);
  const screen = Object.fromEntries(xdotool('getmouselocation', '--shell').trim().split('\n').map((line) => line.split('=')));
  return { x: Number(screen.X) - client[0], y: Number(screen.Y) - client[1] };
}

describe('administration tools and the points editor', () => {
  const app = useApp();
  let seed: any;
  let analysisId = '';

  before(async () => {
    await resetBackend();
    seed = await backend('/__control/seed');
    analysisId = seed.analyses.auroraSound;
  });

  test('a user without the role sees no panel and the editor refuses, without any administration call', async () => {
    const a = app.current();
    await signInNatively(a);
    await openAnalysis(a, analysisId);
    await shown(a, '[data-testid="analysis-info-table"]');
    await new Promise((r) => setTimeout(r, 1500));
    assert.equal(await a.execute(() => !!document.querySelector('[data-testid="result-admin-panel"]')), false);
    await openPage(a, `/app/analyses/${analysisId}/points`);
    await showsText(a, 'Only admins can correct points.');
    await until('the splash to go', async () => ((await a.execute(() => document.getElementById('app-splash') === null)) ? true : undefined));
    await screenshot(a, 'points-editor-refused');
    assert.deepEqual(await receivedRequests(`/api/analyses/${analysisId}/admin-info`), []);
    assert.deepEqual(await receivedRequests(`/api/analyses/${analysisId}/pose-corrections`), []);
  });

  test('the administrator sees the panel and the move dialog finds Brisko', async () => {
    const a = app.current();
    const admin = seed.accounts.admin;
    const session = await backend('/api/login-with-email', { body: { email: admin.email, password: admin.password } });
    await openPage(a, '/');
    const stored = await invoke(a, 'store_auth_tokens', {
      request: { token: session.token, refreshToken: session.refreshToken, userId: session.userId, email: session.email, apiBaseUrl: api },
    });
    assert.equal(stored.ok, true);
    await openAnalysis(a, analysisId);
    await shown(a, '[data-testid="result-admin-panel"]');
    assert.match((await text(a, '[data-testid="result-admin-panel"]')) ?? '', /Admin: analysis result.*This analysis shows the result as the server made it\./);
    await a.execute(() => document.querySelector('[data-testid="result-admin-panel"]')!.scrollIntoView());
    await screenshot(a, 'result-admin-panel');
    await clickOn(a, '[data-testid="admin-move"]');
    await shown(a, '[data-testid="move-analyses-dialog"]');
    await fillIn(a, '[data-testid="move-search"]', 'Bris');
    // Typing restarts the pause: one search for the whole text follows the owner's horses.
    const bodies = async () => (await receivedRequests('/api/horses/manage/search')).map((r) => r.body);
    await until('the search for the typed text', async () => ((await bodies()).length >= 2 ? true : undefined));
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(await bodies(), [{ ownerId: seed.accounts.demo.userId }, { search: 'Bris' }]);
    await until('Brisko among the results', async () => ((await text(a, '[data-testid="move-results"]'))?.includes('Brisko') ? true : undefined));
    await screenshot(a, 'move-analyses-dialog');
    pressKey('Escape');
  });

  test('the points editor shows real frames, drags a point, swaps with key 2 and sends the corrections', async () => {
    const a = app.current();
    await clickOn(a, '[data-testid="admin-correct-points"]');
    await shown(a, '[data-testid="points-stage"]', 60_000);
    const frameText = (await text(a, '[data-testid="points-frame"]')) ?? '';
    const [, row, total] = /^Frame (\d+) of (\d+) \(video frame \d+\)$/.exec(frameText) ?? [];
    assert.ok(row && total, frameText);
    // The frame pictures come from the extracted files through the shell's local-file server (the
    // canvas cannot be read back: those pictures are of another origin).
    const frameFile = `/${String(Number(row)).padStart(6, '0')}.jpg`;
    await until('the frame picture', async () =>
      (await a.execute((file: string) => performance.getEntriesByType('resource').some((e) => e.name.endsWith(file)), frameFile)) ? true : undefined,
    );
    await new Promise((r) => setTimeout(r, 500));
    await screenshot(a, 'points-editor-opened');

    // Drag the head point 30 screen pixels to the right.
    const poseUrl = (await backend(`/api/analyses/${analysisId}/pose`, { token: (await backend('/api/login-with-email', { body: { email: seed.accounts.admin.email, password: seed.accounts.admin.password } })).token })).downloadUrl;
    const pose = await (await fetch(poseUrl)).json();
    const current = Number(row) - 1;
    const head = pose.bodyparts.indexOf('head');
    const [hx, hy] = [pose.points[current][2 * head], pose.points[current][2 * head + 1]];
    const origin = await viewportOnScreen(a, '[data-testid="points-frame"]');
    const spot = (await a.execute(
      (x: number, y: number, w: number, h: number) => {
        const rect = document.querySelector('[data-testid="points-stage"]')!.getBoundingClientRect();
        const scale = Math.min(rect.width / w, rect.height / h);
        return [rect.left + (rect.width - w * scale) / 2 + x * scale, rect.top + (rect.height - h * scale) / 2 + y * scale];
      },
      hx,
      hy,
      pose.width,
      pose.height,
    )) as [number, number];
    const [sx, sy] = [Math.round(origin.x + spot[0]), Math.round(origin.y + spot[1])];
    xdotool('mousemove', String(sx), String(sy), 'mousedown', '1');
    for (const dx of [5, 10, 20, 30]) xdotool('mousemove', String(sx + dx), String(sy));
    xdotool('mouseup', '1');
    pressKey('2');
    await screenshot(a, 'points-editor-edited');
    await a.execute(() => document.querySelector('[data-testid="points-timeline"]')!.scrollIntoView());
    await screenshot(a, 'points-editor-charts');

    pressKey('ctrl+s');
    await shown(a, '[data-testid="points-save-dialog"]');
    await screenshot(a, 'points-editor-save-dialog');
    await clickOn(a, '[data-testid="points-save-confirm"]');
    const sent = await until('the corrections', async () => (await receivedRequests(`/api/analyses/${analysisId}/pose-corrections`))[0]);
    assert.equal(sent.status, 200);
    assert.equal(sent.body.target, 'private');
    assert.deepEqual(sent.body.editedRows, [current]);
    const moved = sent.body.pose.points[current][2 * head];
    assert.ok(moved > hx + 5, `the head moved right: ${hx} → ${moved}`);
    const parts: string[] = pose.bodyparts;
    const was = (name: string) => pose.points[current].slice(2 * parts.indexOf(name), 2 * parts.indexOf(name) + 2);
    const now = (name: string) => sent.body.pose.points[current].slice(2 * parts.indexOf(name), 2 * parts.indexOf(name) + 2);
    assert.deepEqual(now('leftfrontfoot'), was('rightfrontfoot'));
    assert.deepEqual(now('rightknee'), was('leftknee'));
    assert.deepEqual(now('leftshoulder'), was('leftshoulder'));
    assert.deepEqual(sent.body.frames, []);
    await showsText(a, 'Saved: the recomputed analysis is starting.');
    const opened = await until('the recomputed analysis to open', async () => {
      const path = await pathname(a);
      return /^\/app\/analyses\/[^/]+$/.test(path) && !path.endsWith(analysisId) ? path : undefined;
    });
    assert.ok(opened);
    await screenshot(a, 'points-editor-saved');
  });
});
