import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const { aurora, brisko, cometa } = SEED_IDS.horses;
const PDF = Buffer.from('%PDF-1.4\n% a test file\n%%EOF\n');

describe('horse documents', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string;
  beforeEach(() => ({ s, demo, lena } = seeded));

  const upload = (horseId: string, token: string, bytes: Uint8Array, aiRead = 'true', name = 'vaccination-2025.pdf', type = 'application/pdf') => {
    const form = new FormData();
    form.append('file', new Blob([new Uint8Array(bytes)], { type }), name);
    form.append('aiRead', aiRead);
    return fetch(`${s.api}/horses/${horseId}/documents`, { method: 'POST', headers: { authorization: `Bearer ${token}` }, body: form }).then(async (r) => ({ status: r.status, body: await r.json() }));
  };

  it('lists the seeded documents per horse and all together, by files access', async () => {
    const all = await call(`${s.api}/documents`, { token: demo });
    assert.deepEqual(all.body.map((d: any) => d.horseName).sort(), ['Aurora', 'Aurora', 'Brisko', 'Cometa']);
    const certificate = all.body.find((d: any) => d.category === 'vaccination');
    assert.deepEqual(certificate.dates.map((d: any) => [d.due, d.status]), [[true, 'pending'], [false, 'dismissed']]);
    assert.equal('sha256' in certificate, false);
    assert.equal((await call(`${s.api}/horses/${aurora}/documents`, { token: demo })).body.length, 2);
    // Lena sees Aurora without its files and her own Cometa.
    assert.deepEqual((await call(`${s.api}/documents`, { token: lena })).body.map((d: any) => d.horseName), ['Cometa']);
    assert.equal((await call(`${s.api}/horses/${aurora}/documents`, { token: lena })).status, 403);
  });

  it('stores an upload, refuses the same bytes again with the stored document, and reads it when asked', async () => {
    const read = await upload(brisko, demo, PDF);
    assert.equal(read.status, 201);
    assert.equal(read.body.indexOutcome, 'indexed');
    assert.equal(read.body.document.category, 'vaccination');
    assert.equal(read.body.document.dates[0].due, true);
    const again = await upload(brisko, demo, PDF, 'false', 'other-name.pdf');
    assert.equal(again.status, 409);
    assertErrorBody(again.body, 'DUPLICATE_DOCUMENT');
    assert.equal(again.body.document.documentId, read.body.document.documentId);
    const skipped = await upload(brisko, demo, Buffer.from('%PDF-1.4\nanother\n'), 'false');
    assert.equal(skipped.body.indexOutcome, 'skipped');
    assert.notEqual(skipped.body.document.indexStatus, 'indexed');
    const tooLarge = await upload(brisko, demo, Buffer.alloc(15 * 1024 * 1024 + 1));
    assert.equal(tooLarge.status, 413);
    assertErrorBody(tooLarge.body, 'FILE_TOO_LARGE');
    assert.equal((await upload(brisko, demo, PDF, 'true', 'notes.txt', 'text/plain')).status, 400);
  });

  it('renames within its limits, reads again, serves a signed copy and deletes', async () => {
    const [xray] = (await call(`${s.api}/horses/${aurora}/documents`, { token: demo })).body.filter((d: any) => d.contentType === 'image/png');
    const at = `${s.api}/horse-documents/${xray.documentId}`;
    for (const body of [{ displayName: '  ' }, { displayName: 'x'.repeat(161) }, { category: 'racing' }, { documentDate: '2025-13' }]) {
      assert.equal((await call(at, { method: 'PATCH', token: demo, body })).status, 400, JSON.stringify(body).slice(0, 40));
    }
    const renamed = await call(at, { method: 'PATCH', token: demo, body: { displayName: ' Front left X-ray ', category: 'imaging', documentDate: '' } });
    assert.equal(renamed.body.displayName, 'Front left X-ray');
    assert.equal(renamed.body.horseName, 'Aurora');
    const reread = await call(`${at}/reindex`, { method: 'POST', token: demo });
    assert.equal(reread.body.indexOutcome, 'indexed');
    assert.equal(reread.body.document.indexStatus, 'indexed');
    const { url } = (await call(`${at}/url`, { token: demo })).body;
    assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/api\/files\/documents\/.+\/file\.png\?exp=\d+&sig=/);
    const file = await fetch(url);
    assert.equal(file.headers.get('content-type'), 'image/png');
    assert.equal((await file.arrayBuffer()).byteLength, xray.sizeBytes);
    assert.equal((await call(at, { method: 'DELETE', token: demo })).status, 200);
    assert.equal((await fetch(url)).status, 404);
    assert.equal((await call(at, { method: 'DELETE', token: demo })).status, 404);
  });

  it('lets a shared user change only their own uploads', async () => {
    const [coggins] = (await call(`${s.api}/horses/${cometa}/documents`, { token: demo })).body;
    const refused = await call(`${s.api}/horse-documents/${coggins.documentId}`, { method: 'PATCH', token: demo, body: { displayName: 'Mine' } });
    assert.equal(refused.status, 403);
    assertErrorBody(refused.body, 'FORBIDDEN');
  });

  it('settles a found date: dismissed, restored, added with a diary entry of the same horse', async () => {
    const certificate = (await call(`${s.api}/horses/${aurora}/documents`, { token: demo })).body.find((d: any) => d.dates.length);
    const resolve = (body: unknown, token = demo) => call(`${s.api}/horse-document-dates/${certificate.dates[0].dateId}/resolve`, { token, body });
    assert.equal((await resolve({ action: 'dismissed' })).body.status, 'dismissed');
    assert.equal((await resolve({ action: 'pending' })).body.status, 'pending');
    assert.equal((await resolve({ action: 'added' })).status, 400);
    const entryOf = async (horseId: string) => (await call(`${s.api}/horses/${horseId}/diaries`, { token: demo })).body[0].diaryId;
    assert.equal((await resolve({ action: 'added', diaryId: await entryOf(brisko) })).status, 400);
    const auroraEntry = await entryOf(aurora);
    const added = await resolve({ action: 'added', diaryId: auroraEntry });
    assert.deepEqual([added.body.status, added.body.diaryId], ['added', auroraEntry]);
    assert.equal((await resolve({ action: 'dismissed' }, lena)).status, 404);
  });
});
