import assert from 'node:assert/strict';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { paths, screenshot, useApp } from '../harness/app.ts';
import { backend, failNext, receivedRequests, removeRule, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn } from '../harness/input.ts';
import { offlineDbReady, offlineFiles, offlineInsert as insert, offlineRecords, offlineWrite } from '../harness/offline.ts';
import { openPage } from '../harness/page.ts';
import { gone, pathOf, splashGone, textOf, toastSays } from '../harness/screen.ts';

// The analyses page lists the videos that wait on this device: uploads not sent yet, which can be
// sent now or deleted, and videos kept for later, each opening its own page.

const UNSENT = '[data-slot="unsent-analyses-list"]';
const KEPT = '[data-slot="kept-videos-list"]';
const DELETE_DIALOG = '[data-testid="unsent-delete-dialog"]';
const BUSY_DIALOG = '[data-testid="analysis-busy-dialog"]';
const keptDir = join(paths.appData, 'kept-videos');

function videoAt(folder: string, name: string) {
  mkdirSync(folder, { recursive: true });
  const path = join(folder, name);
  writeFileSync(path, Buffer.alloc(4096, 7));
  return path;
}

function queued(id: string, userId: string, horseId: string, createdAt: number) {
  const localVideoPath = videoAt(offlineFiles.videos, `${id}.mp4`);
  return {
    id,
    ownerUserId: userId,
    horseId,
    horseName: 'Aurora',
    direction: 'unknown',
    gait: 'walk',
    localVideoPath,
    fileName: `${id}.mp4`,
    fileSize: 4096,
    createdAt,
    status: 'queued',
    retries: 0,
  };
}

describe('unsent and kept videos on the analyses page', () => {
  const app = useApp();
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('a queued upload waits under "Waiting to be sent", is sent on request or deleted; a kept video opens its page', async () => {
    const page = app.current();
    await resetBackend();
    const { session } = await signInNatively(page);
    const horseId = (await backend('/api/horses', { token: session.token }))[0].horseId as string;
    // The page's own start makes the offline database; the uploads are placed before the analyses
    // page starts, as a run that could not send them would leave them.
    await openPage(page, '/app');
    await offlineDbReady(page);
    const { id: refuse } = await failNext({ path: '/api/analyses/upload-sessions', status: 503, times: 1000 });
    const now = Date.now();
    const toSend = queued('vq_e2e_send', session.userId, horseId, now - 60_000);
    const toDelete = queued('vq_e2e_delete', session.userId, horseId, now - 120_000);
    const keptCopy = videoAt(keptDir, 'kv_e2e_1.mp4');
    const kept = { id: 'kv_e2e_1', ownerUserId: session.userId, horseId, horseName: 'Aurora', localVideoPath: keptCopy, fileSize: 4096, createdAt: now };
    await offlineWrite(page, [insert('video_uploads', toSend), insert('video_uploads', toDelete), insert('kept_videos', kept)]);

    await openPage(page, '/app/analyses');
    const box = await until('the unsent list', async () => {
      const text = await textOf(page, UNSENT);
      return text && text.includes('Waiting to be sent') ? text : undefined;
    });
    assert.match(box, /Saved on this phone, sent automatically when the connection is good/);
    assert.match(box, /Try sending now/);
    await until('both uploads "Not sent yet"', async () => {
      const rows = (await page.execute(
        (s: string) => [...document.querySelectorAll(`${s} [data-testid="unsent-item"]`)].map((row) => (row as HTMLElement).innerText),
        UNSENT,
      )) as string[];
      return rows.length === 2 && rows.every((row) => row.includes('Aurora') && row.includes('Not sent yet')) ? true : undefined;
    });
    await splashGone(page);
    await screenshot(page, 'analyses-unsent-and-kept');

    // With an unsent upload a new analysis cannot start: the page stays and the busy dialog says why.
    await clickOn(page, '[data-slot="app-topbar"] button[aria-label="New analysis"]');
    const busy = await until('the busy dialog', () => textOf(page, BUSY_DIALOG).then((t) => t ?? undefined));
    assert.match(busy, /A video is waiting to be sent[\s\S]*Before starting a new analysis, send or delete the saved video\./);
    assert.match(busy, /It's saved on this phone and is sent automatically when the connection is good\./);
    assert.match(busy, /Try sending now/);
    await screenshot(page, 'analyses-busy-dialog-unsent');
    await clickOn(page, `${BUSY_DIALOG} [data-slot="dialog-footer"] button:first-child`);
    await gone(page, BUSY_DIALOG);
    assert.equal(await pathOf(page), '/app/analyses');

    // Deleting asks first, then removes the upload and its copy.
    await clickOn(page, `${UNSENT} [data-id="${toDelete.id}"] button`);
    const dialog = await until('the delete dialog', () => textOf(page, DELETE_DIALOG).then((t) => t ?? undefined));
    assert.match(dialog, /Delete the unsent video\?/);
    assert.match(dialog, /The saved video is deleted and this analysis will not be made\. This can't be undone\./);
    await screenshot(page, 'analyses-unsent-delete-dialog');
    await clickOn(page, `${DELETE_DIALOG} [data-slot="dialog-footer"] button:last-child`);
    await toastSays(page, 'Video deleted');
    await gone(page, `${UNSENT} [data-id="${toDelete.id}"]`);
    assert.equal(existsSync(toDelete.localVideoPath), false);
    assert.deepEqual(
      (await offlineRecords(page, 'video_uploads')).map((item) => item.id),
      [toSend.id],
    );

    // Sending now, once the backend takes uploads again, sends the upload under its own id.
    // The button is disabled while an automatic retry runs; one that falls due now sends it itself.
    await removeRule(refuse);
    const button = await until('"Try sending now" to be enabled', async () =>
      (await page.execute((s: string) => {
        const found = document.querySelector(s);
        return found ? (found.hasAttribute('disabled') ? undefined : 'enabled') : 'sent';
      }, `${UNSENT} header button`)) ?? undefined,
    );
    if (button === 'enabled') await clickOn(page, `${UNSENT} header button`);
    await toastSays(page, 'Video sent: the analysis has started');
    await gone(page, UNSENT);
    const sessions = await receivedRequests('/api/analyses/upload-sessions');
    assert.ok(sessions.some((request) => request.status < 300 && request.body?.clientUploadId === toSend.id));
    await screenshot(page, 'analyses-unsent-sent');

    // The kept video opens its own page.
    assert.match((await textOf(page, KEPT)) ?? '', /Kept for later[\s\S]*Checked on this phone, not sent yet\. Open one to analyse it\.[\s\S]*Aurora[\s\S]*Not sent/);
    await clickOn(page, `${KEPT} a[data-testid="kept-item"]`);
    await until('the kept video page', async () => ((await pathOf(page)) === `/app/analyses/kept/${kept.id}` ? true : undefined));
  });

  test('in German the lists read translated', async () => {
    const page = app.current();
    const { session } = await signInNatively(page);
    const horseId = (await backend('/api/horses', { token: session.token }))[0].horseId as string;
    await failNext({ path: '/api/analyses/upload-sessions', status: 503, times: 1000 });
    const now = Date.now();
    const item = queued('vq_e2e_de', session.userId, horseId, now);
    const kept = { id: 'kv_e2e_de', ownerUserId: session.userId, horseId, localVideoPath: videoAt(keptDir, 'kv_e2e_de.mp4'), fileSize: 4096, createdAt: now };
    await offlineDbReady(page);
    await offlineWrite(page, [insert('video_uploads', item), insert('kept_videos', kept)]);
    await openPage(page, '/app/analyses', { 'pelmora-language': 'de' });
    const box = await until('the German unsent list', async () => {
      const text = await textOf(page, UNSENT);
      return text && text.includes('Wartet auf das Senden') ? text : undefined;
    });
    assert.match(box, /Jetzt senden versuchen/);
    await until('the German kept list', async () => ((await textOf(page, KEPT))?.includes('Für später aufbewahrt') ? true : undefined));
    await splashGone(page);
    await screenshot(page, 'analyses-unsent-and-kept-de');
  });
});
