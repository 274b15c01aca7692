import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const { aurora, brisko, cometa, duna } = SEED_IDS.horses;
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==', 'base64');

describe('horse and profile pictures', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string;
  beforeEach(() => ({ s, demo, lena } = seeded));

  const upload = (path: string, token: string, bytes: Uint8Array = PNG, type = 'image/png', field = 'file') => {
    const form = new FormData();
    form.append(field, new Blob([new Uint8Array(bytes)], { type }), 'picture.png');
    return fetch(`${s.api}${path}`, { method: 'POST', headers: { authorization: `Bearer ${token}` }, body: form }).then(async (r) => ({ status: r.status, body: await r.json() }));
  };
  const bytesAt = async (url: string) => {
    const r = await fetch(url);
    return { status: r.status, type: r.headers.get('content-type'), bytes: Buffer.from(await r.arrayBuffer()) };
  };

  it('answers signed download addresses on its own origin for the seeded pictures', async () => {
    const cases = [
      { path: `/users/${SEED_IDS.users.demo}/profile-image`, token: () => demo },
      { path: `/users/${SEED_IDS.users.demo}/profile-image`, token: () => lena },
      { path: `/horses/${aurora}/image`, token: () => demo },
      { path: `/horses/${aurora}/image`, token: () => lena },
    ];
    for (const c of cases) {
      const answer = await call(`${s.api}${c.path}`, { token: c.token() });
      assert.equal(answer.status, 200, c.path);
      const url = new URL(answer.body.downloadUrl);
      assert.equal(url.origin, s.base);
      assert.ok(url.pathname.startsWith('/api/files/'));
      const file = await bytesAt(answer.body.downloadUrl);
      assert.equal(file.status, 200);
      assert.equal(file.type, 'image/jpeg');
      assert.equal(file.bytes.subarray(0, 2).toString('hex'), 'ffd8');
    }
    const missing = [
      { path: `/users/${SEED_IDS.users.lena}/profile-image`, status: 404 },
      { path: '/users/unknown/profile-image', status: 404 },
      { path: `/horses/${brisko}/image`, status: 404 },
      { path: `/horses/${duna}/image`, status: 404 },
    ];
    for (const m of missing) {
      const answer = await call(`${s.api}${m.path}`, { token: demo });
      assert.equal(answer.status, m.status, m.path);
      assertErrorBody(answer.body, 'NOT_FOUND');
    }
    assert.equal((await call(`${s.api}/horses/${aurora}/image`)).status, 401);
  });

  it('refuses download addresses that were changed or have expired', async () => {
    const { downloadUrl } = (await call(`${s.api}/horses/${aurora}/image`, { token: demo })).body;
    const url = new URL(downloadUrl);
    const variants = [
      url.href.replace(aurora, brisko),
      url.href.replace(/sig=[^&]+/, 'sig=AAAA'),
      url.href.replace(/exp=\d+/, `exp=${Number(url.searchParams.get('exp')) + 60}`),
      url.href.replace(/exp=\d+/, 'exp=1'),
      `${url.origin}${url.pathname}`,
    ];
    for (const href of variants) {
      const answer = await call(href);
      assert.equal(answer.status, 403, href);
      assertErrorBody(answer.body, 'FORBIDDEN');
    }
  });

  it('stores an uploaded horse picture, answers its address, and removes it', async () => {
    const saved = await upload(`/horses/${brisko}/image`, demo);
    assert.equal(saved.status, 200);
    assert.equal(saved.body.imagePath, `horses/${brisko}/picture.jpg`);
    assert.deepEqual((await bytesAt(saved.body.uploadUrl)).bytes, PNG);
    assert.equal((await call(`${s.api}/horses/${brisko}`, { token: demo })).body.imagePath, `horses/${brisko}/picture.jpg`);
    assert.deepEqual((await bytesAt((await call(`${s.api}/horses/${brisko}/image`, { token: demo })).body.downloadUrl)).bytes, PNG);
    assert.equal((await call(`${s.api}/horses/${brisko}/image`, { method: 'DELETE', token: demo })).status, 200);
    assert.equal((await call(`${s.api}/horses/${brisko}/image`, { token: demo })).status, 404);
    assert.equal((await call(`${s.api}/horses/${brisko}`, { token: demo })).body.imagePath, undefined);
    // The old address now leads nowhere.
    assert.equal((await bytesAt(saved.body.uploadUrl)).status, 404);
    assert.equal((await call(`${s.api}/horses/${brisko}/image`, { method: 'DELETE', token: demo })).status, 404);
  });

  it('lets only the owner or an information editor change a horse picture, and only oneself one\'s profile picture', async () => {
    const cases: { path: string; token: () => string; status: number; bytes?: Buffer; type?: string; field?: string }[] = [
      { path: `/horses/${aurora}/image`, token: () => lena, status: 403 },
      { path: `/horses/${cometa}/image`, token: () => demo, status: 403 },
      { path: `/horses/${duna}/image`, token: () => demo, status: 404 },
      { path: `/users/${SEED_IDS.users.lena}/profile-image`, token: () => demo, status: 403 },
      { path: `/users/${SEED_IDS.users.demo}/profile-image`, token: () => demo, status: 400, type: 'text/plain' },
      { path: `/users/${SEED_IDS.users.demo}/profile-image`, token: () => demo, status: 400, field: 'picture' },
      { path: `/users/${SEED_IDS.users.demo}/profile-image`, token: () => demo, status: 400, bytes: Buffer.alloc(0) },
    ];
    for (const c of cases) {
      const answer = await upload(c.path, c.token(), c.bytes, c.type, c.field);
      assert.equal(answer.status, c.status, JSON.stringify({ ...c, bytes: undefined }));
      assertErrorBody(answer.body, answer.body.code);
    }
    const notMultipart = await call(`${s.api}/users/${SEED_IDS.users.lena}/profile-image`, { token: lena, body: { file: 'x' } });
    assert.equal(notMultipart.status, 400);
    const mine = await upload(`/users/${SEED_IDS.users.lena}/profile-image`, lena);
    assert.equal(mine.status, 200);
    assert.deepEqual((await bytesAt((await call(`${s.api}/users/${SEED_IDS.users.lena}/profile-image`, { token: demo })).body.downloadUrl)).bytes, PNG);
    assert.equal((await call(`${s.api}/users/${SEED_IDS.users.lena}/profile-image`, { method: 'DELETE', token: demo })).status, 403);
    assert.equal((await call(`${s.api}/users/${SEED_IDS.users.lena}/profile-image`, { method: 'DELETE', token: lena })).status, 200);
    assert.equal((await call(`${s.api}/users/${SEED_IDS.users.lena}/profile-image`, { token: lena })).status, 404);
  });
});
