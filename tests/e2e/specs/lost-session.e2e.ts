import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { screenshot, useApp, type App } from '../harness/app.ts';
import { backend, failNext, lastSeen, requestsSince, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { offlineFiles, offlineRecords, readSyncQueue } from '../harness/offline.ts';
import { openPage, settlesOn, shows, signInWith, where } from '../harness/sign-in-pages.ts';

// A backend that forgets its sessions while a change waits on the device: the user is sent to the
// sign-in page and told why, the change waits, and once the same account is back it is sent by
// itself, once; the offline copy of the horses outlives it all.

const SESSION_ENDED =
  'Your session has ended. Please sign in again; changes saved on this device will be sent once you are back.';
const QUEUE_ID = 'sq_e2e_lost_session';
const HORSE_ROWS = '[data-slot="horses-table"] tbody tr[data-horse-id]';

const horseNames = (app: App) =>
  app.execute(
    (selector: string) => [...document.querySelectorAll(selector)].map((row) => (row as HTMLElement).innerText),
    HORSE_ROWS,
  ) as Promise<string[]>;

const showsHorse = (app: App, name: string) =>
  until(`the horse ${name} in the table`, async () => ((await horseNames(app)).some((row) => row.includes(name)) ? true : undefined));

describe('a lost session', () => {
  const app = useApp();
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('sends the user to sign in with the reason, keeps the change and sends it once after the same account is back', async () => {
    await resetBackend();
    const demo = await backend('/__control/demo');
    const { session } = await signInNatively(app.current());
    await openPage(app.current(), '/app/horses');
    await showsHorse(app.current(), 'Aurora');
    const stored = await until('the horses in the offline database', async () => {
      const horses = await offlineRecords(app.current(), 'horses');
      return horses.length > 0 ? horses.length : undefined;
    });

    // A change made offline by this account waits in the queue when the backend loses its sessions.
    mkdirSync(join(offlineFiles.syncQueue, '..'), { recursive: true });
    writeFileSync(
      offlineFiles.syncQueue,
      JSON.stringify([
        {
          id: QUEUE_ID,
          entityType: 'horse',
          entityId: 'temp_e2e_lost',
          tempId: 'temp_e2e_lost',
          operation: 'create',
          endpoint: '/horses',
          method: 'POST',
          body: { name: 'Patient Foal', gender: 'mare' },
          createdAt: Date.now(),
          retries: 0,
          userId: session.userId,
        },
      ]),
    );
    await backend('/__control/sessions/forget', { method: 'POST' });
    const seen = await lastSeen('/api/horses');

    await openPage(app.current(), '/app/horses');
    await settlesOn(app.current(), '/', '[data-slot="session-ended"]');
    await shows(app.current(), '[data-slot="session-ended"]', SESSION_ENDED);
    await screenshot(app.current(), 'lost-session-sign-in');

    // Nothing landed meanwhile (a try with the forgotten token is refused), nothing queued is lost,
    // and the offline copy is still there.
    const landed = async () =>
      (await requestsSince('/api/horses', seen)).filter((r) => r.method === 'POST' && r.status < 300);
    assert.deepEqual(await landed(), []);
    assert.equal(JSON.parse(readSyncQueue())[0]?.id, QUEUE_ID);
    assert.equal((await offlineRecords(app.current(), 'horses')).length, stored);

    await signInWith(app.current(), demo.email, demo.password);
    await until('the application', async () => ((await where(app.current())).startsWith('/app') ? true : undefined));
    await until('the queue to empty', async () => (readSyncQueue() === '[]' ? true : undefined), 30_000);
    await openPage(app.current(), '/app/horses');
    await showsHorse(app.current(), 'Patient Foal');

    const creates = (await requestsSince('/api/horses', seen)).filter((r) => r.method === 'POST');
    assert.ok(creates.every((r) => r.headers['idempotency-key'] === QUEUE_ID));
    assert.deepEqual(
      (await landed()).map((r) => r.status),
      [201],
    );
    const { token } = await backend('/api/login-with-email', { body: { email: demo.email, password: demo.password } });
    const named = (await backend('/api/horses', { token })).filter((h: { name: string }) => h.name === 'Patient Foal');
    assert.equal(named.length, 1);
  });

  test('offline afterwards, the horses still show from the device', async () => {
    await failNext({ path: '/api/health', status: 503, times: 1000 });
    await failNext({ path: '/api/horses', close: true, times: 1000 });
    await openPage(app.current(), '/app/horses');
    await showsHorse(app.current(), 'Aurora');
    await showsHorse(app.current(), 'Patient Foal');
    await screenshot(app.current(), 'lost-session-offline-horses');
  });
});
