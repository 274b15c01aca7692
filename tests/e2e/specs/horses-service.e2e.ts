import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { type App, useApp } from '../harness/app.ts';
import { backend, failNext, receivedRequests, resetBackend, signInNatively } from '../harness/backend.ts';
import { loadIntoPage } from '../harness/page-bundle.ts';

// The horses service in the real window against the stand-in: its requests go through the page's
// HTTP plug-in, its offline copies into the page's SQL database and its queue into the page's data
// folder. The service runs as built from its sources, with a connectivity monitor the test sets.

const SERVICE = `
export * from '$lib/services/horses';
export { syncQueue } from '$lib/services/sync/sync-queue';
export { offlineDb } from '$lib/services/offline-db';
export { connectivity } from '$lib/services/connectivity';
export { currentUser } from '$lib/services/auth/state';
export { nativeApiRequest } from '$lib/api/native-request';
export { getHorseOfTheWeek } from '$lib/services/horse-reference/horse-of-the-week';
export { wireBackend } from '$lib/services/startup/backend-wiring';
`;

type Failure = { message: string; status: number | null };
type Answer<T> = { ok: true; value: T } | { ok: false; failure: Failure };

// Calls `name` ("getHorses", "syncQueue.getQueue", ...) of the service in the page.
async function call<T = any>(app: App, name: string, ...args: unknown[]): Promise<Answer<T>> {
  return (await app.executeAsync(
    (name: string, args: unknown[], done: (r: unknown) => void) => {
      const service = (window as any).__e2eHorses;
      const path = name.split('.');
      const method = path.pop()!;
      const target = path.reduce((object, key) => object[key], service);
      Promise.resolve()
        .then(() => target[method](...args))
        .then(
          (value: unknown) => done({ ok: true, value: value ?? null }),
          (error: any) => done({ ok: false, failure: { message: String(error?.message ?? error), status: error?.status ?? null } }),
        );
    },
    name,
    args,
  )) as Answer<T>;
}

async function value<T = any>(app: App, name: string, ...args: unknown[]): Promise<T> {
  const answer = await call<T>(app, name, ...args);
  if (!answer.ok) throw new Error(`${name}: ${answer.failure.message} (${answer.failure.status})`);
  return answer.value;
}

async function failure(app: App, name: string, ...args: unknown[]): Promise<Failure> {
  const answer = await call(app, name, ...args);
  assert.equal(answer.ok, false, `${name} should have failed`);
  return (answer as { failure: Failure }).failure;
}

const setOnline = (app: App, online: boolean) =>
  app.execute((online: boolean) => {
    (window as any).__e2eNet.isOnline = online;
  }, online);

const names = (horses: { name: string }[]) => horses.map((horse) => horse.name);

describe('horses service', () => {
  const app = useApp();
  let seed: any;
  let session: any;

  before(async () => {
    await app.current().waitUntil(
      async () => app.current().execute(() => document.getElementById('app-splash') === null && document.querySelector('[data-slot="language-switcher"]') !== null),
      { timeout: 30000, timeoutMsg: 'the first page did not render' },
    );
    await resetBackend();
    seed = await backend('/__control/seed');
    ({ session } = await signInNatively(app.current()));
    await loadIntoPage(app.current(), '__e2eHorses', SERVICE);
    await app.current().execute((session: any) => {
      const service = (window as any).__e2eHorses;
      // The bundle's own monitor answers what the test sets, whatever its checks found.
      const monitor = { isOnline: true };
      (window as any).__e2eNet = monitor;
      Object.defineProperty(service.connectivity, 'isOnline', { get: () => monitor.isOnline });
      // The bundle has its own copy of the backend door, wired as the application's start wires it.
      service.wireBackend();
      service.currentUser.set({ token: session.token, refreshToken: session.refreshToken, username: 'demo', email: session.email, isEmailVerified: true });
    }, session);
  });

  test('with the stand-in unreachable, the list and a horse come from the offline copies', async () => {
    const page = app.current();
    // The application has read the list already, so this read may be answered "not modified" and
    // come from the offline copies, whose order is the store's rather than the server's.
    const online = names(await value(page, 'getHorses', false));
    assert.deepEqual([...online].sort(), ['Aurora', 'Brisko', 'Cometa', 'Eolo']);

    // The backend drops the connection: the reads fall back to what the first read stored.
    await failNext({ path: '/api/horses', close: true });
    await failNext({ path: '/api/horses/*', close: true });
    assert.deepEqual(new Set(names(await value(page, 'getHorses', false))), new Set(online));
    assert.equal((await value(page, 'getHorse', seed.horses.brisko, false)).name, 'Brisko');
    assert.deepEqual((await backend('/__control/rules')).rules, []);

    // Offline, nothing is asked at all.
    const asked = (await receivedRequests('/api/horses')).length;
    await setOnline(page, false);
    assert.equal((await value(page, 'getHorses')).length, 4);
    assert.equal((await value(page, 'getHorse', seed.horses.aurora)).name, 'Aurora');
    assert.equal((await failure(page, 'getHorse', 'never-stored')).message, 'Horse not found in offline database');
    assert.equal((await receivedRequests('/api/horses')).length, asked);
    await setOnline(page, true);

    // An id that looks like a path stays one segment of the horse's own path.
    assert.equal((await failure(page, 'getHorse', '../users/me', false)).status, 404);
    assert.ok((await receivedRequests('/api/horses/*')).some((r) => r.path === '/api/horses/..%2Fusers%2Fme'));
  });

  test('a horse created offline and edited under its temporary id is created once, with the edit', async () => {
    const page = app.current();
    await setOnline(page, false);
    const { horse } = await value(page, 'createHorse', { name: 'Stella', gender: 'mare', breed: 'haflinger' });
    assert.match(horse.horseId, /^temp_\d+_[a-z0-9]{1,7}$/);
    assert.equal(names(await value(page, 'getHorses'))[0], 'Stella');

    // Back online before the queue is flushed: the change still waits behind the create.
    await setOnline(page, true);
    const edited = await value(page, 'updateHorse', horse.horseId, { name: 'Stella Maris' });
    assert.deepEqual([edited.horseId, edited.name, edited.gender], [horse.horseId, 'Stella Maris', 'mare']);
    const listed = await value(page, 'getHorses', false);
    assert.ok(listed.some((h: any) => h.horseId === horse.horseId && h.name === 'Stella Maris'));
    assert.deepEqual(
      (await value(page, 'syncQueue.getQueue')).map((c: any) => [c.operation, c.endpoint]),
      [['create', '/horses'], ['update', `/horses/${horse.horseId}`]],
    );

    const results = (await page.executeAsync((done: (r: unknown) => void) => {
      const service = (window as any).__e2eHorses;
      service.syncQueue
        .processQueue((change: any) => service.nativeApiRequest(change.endpoint, { method: change.method, body: change.body }))
        .then((results: any[]) => done(results.map((r) => [r.success, r.item.method, r.item.endpoint])));
    })) as [boolean, string, string][];
    const created = (await backend('/api/horses', { token: session.token })).filter((h: any) => h.name.startsWith('Stella'));
    assert.deepEqual(names(created), ['Stella Maris']);
    assert.deepEqual(results, [
      [true, 'POST', '/horses'],
      [true, 'PUT', `/horses/${created[0].horseId}`],
    ]);
    assert.equal((await receivedRequests('/api/horses')).filter((r) => r.method === 'POST').length, 1);

    const after = await value(page, 'getHorses', false);
    assert.ok(after.some((h: any) => h.horseId === created[0].horseId && h.name === 'Stella Maris'));
    assert.ok(!after.some((h: any) => h.horseId.startsWith('temp_')));

    // A refused deletion keeps the local copy; a granted one removes it.
    assert.equal((await failure(page, 'deleteHorse', seed.horses.cometa)).status, 403);
    assert.equal((await value(page, 'offlineDb.getById', 'horses', seed.horses.cometa)).name, 'Cometa');
    assert.deepEqual(await value(page, 'deleteHorse', created[0].horseId), { message: 'Horse deleted.', horseId: created[0].horseId });
    assert.equal(await value(page, 'offlineDb.getById', 'horses', created[0].horseId), null);
  });

  test('shares answer the horse’s list, and shared horses carry their access', async () => {
    const page = app.current();
    const aurora = seed.horses.aurora;
    const usernames = (shares: any[]) => shares.map((s) => s.sharedWithUsername).sort();
    assert.deepEqual(usernames(await value(page, 'getHorseShares', aurora)), ['lena']);

    const analyst = { info: 'view', analyses: 'edit', diary: 'view', finance: 'none', files: 'none' };
    const shared = await value(page, 'shareHorse', aurora, 'admin', analyst);
    assert.deepEqual(usernames(shared), ['admin', 'lena']);
    const admin = shared.find((s: any) => s.sharedWithUsername === 'admin');
    assert.deepEqual([admin.access, admin.permission], [analyst, 'analyze']);

    const viewer = { ...analyst, analyses: 'view' };
    const changed = await value(page, 'updateHorseShare', aurora, admin.shareId, viewer);
    assert.equal(changed.find((s: any) => s.shareId === admin.shareId).permission, 'view');
    await value(page, 'removeHorseShare', aurora, admin.shareId);
    assert.deepEqual(usernames(await value(page, 'getHorseShares', aurora, false)), ['lena']);

    assert.equal((await failure(page, 'shareHorse', aurora, 'nobody-by-that-name', viewer)).status, 404);
    assert.equal((await failure(page, 'shareHorse', aurora, 'demo', viewer)).status, 400);

    // Cometa is shared with its access per section, Eolo by the older word "analyze" only.
    const horses = await value(page, 'getHorses', false);
    const access = async (name: string) =>
      page.executeAsync((horse: unknown, done: (r: unknown) => void) => {
        const service = (window as any).__e2eHorses;
        const levels = service.getHorseAccess(horse);
        done(service.SHARE_SECTIONS.map((section: string) => [service.canViewSection(levels, section), service.hasEditAccess(levels, section)]));
      }, horses.find((h: any) => h.name === name));
    assert.deepEqual(await access('Cometa'), [[true, false], [true, false], [true, true], [false, false], [true, false]]);
    assert.deepEqual(await access('Eolo'), [[true, false], [true, true], [true, false], [true, false], [false, false]]);
    assert.deepEqual(await access('Aurora'), Array(5).fill([true, true]));
  });

  test('transfers: an unknown e-mail is invited, an unknown user name is not, and a link hands a horse over', async () => {
    const page = app.current();
    const brisko = seed.horses.brisko;
    assert.equal(await value(page, 'getHorseTransfer', brisko), null);

    assert.equal((await failure(page, 'initiateHorseTransfer', brisko, 'new.owner@example.com')).status, 404);
    assert.equal((await value(page, 'getHorseTransfer', brisko)).toEmail, 'new.owner@example.com');
    await value(page, 'cancelHorseTransfer', brisko);
    assert.equal(await value(page, 'getHorseTransfer', brisko), null);

    assert.equal((await failure(page, 'initiateHorseTransfer', brisko, 'no_such_rider')).status, 404);
    assert.equal(await value(page, 'getHorseTransfer', brisko), null);
    const pending = await value(page, 'initiateHorseTransfer', brisko, 'lena');
    assert.equal(pending.toUserId, seed.accounts.lena.userId);
    await value(page, 'cancelHorseTransfer', brisko);

    const incoming = await value(page, 'getIncomingTransfers');
    assert.deepEqual(incoming.map((t: any) => [t.horseName, t.fromUsername]), [['Duna', 'lena']]);
    assert.equal((await failure(page, 'acceptTransferByToken', 'not-a-token')).status, 404);
    const { transfers } = await backend(`/__control/transfers?horseId=${seed.horses.duna}`);
    await value(page, 'acceptTransferByToken', transfers[0].token, true);
    const duna = (await value(page, 'getHorses', false)).find((h: any) => h.name === 'Duna');
    assert.equal(
      await page.execute((horse: unknown, userId: string) => (window as any).__e2eHorses.isHorseOwner(horse, userId.toUpperCase()), duna, session.userId),
      true,
    );
    assert.deepEqual(await value(page, 'getIncomingTransfers'), []);
  });

  test('the horse of the week is read without a session', async () => {
    const week = await value(app.current(), 'getHorseOfTheWeek', false);
    assert.equal(week.horseName, 'Aurora');
    const asked = (await receivedRequests('/api/get-current-horse-of-the-week')).at(-1);
    assert.equal(asked.headers.authorization, undefined);
  });
});
