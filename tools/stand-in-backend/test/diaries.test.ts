import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const { aurora, brisko, cometa, duna } = SEED_IDS.horses;
const FIELDS = Array.from({ length: 10 }, (_, i) => `field${i + 1}`);

describe('diary entries', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string;
  beforeEach(() => ({ s, demo, lena } = seeded));

  const diaries = (horseId: string, token = demo, query = '') => call(`${s.api}/horses/${horseId}/diaries${query}`, { token });
  const entry = (horseId: string, diaryId: string, method: string, token = demo, body?: unknown) => call(`${s.api}/horses/${horseId}/diaries/${diaryId}`, { method, token, body });

  it('lists a horse\'s entries newest first, whole, with a category filter and entity tags', async () => {
    const list = await diaries(aurora);
    assert.equal(list.status, 200);
    assert.deepEqual(list.body.slice(0, 3).map((d: any) => d.category), ['shoeing', 'veterinary', 'drugs']);
    assert.equal(list.body.length, 25);
    for (const d of list.body) {
      assert.deepEqual(Object.keys(d).sort(), ['category', 'createdAt', 'createdByUserId', 'diaryId', 'horseId', 'updatedAt', ...FIELDS].sort());
      assert.equal(d.horseId, aurora);
    }
    const visit = list.body.find((d: any) => d.category === 'veterinary');
    assert.equal(visit.field2, 'Dr. Keller');
    assert.equal(visit.field6, null);
    assert.deepEqual((await diaries(aurora, demo, '?category=feed')).body.map((d: any) => d.category), ['feed']);
    const again = await call(`${s.api}/horses/${aurora}/diaries`, { token: demo, headers: { 'If-None-Match': list.headers.get('etag')! } });
    assert.equal(again.status, 304);
    assert.equal((await diaries(aurora, lena)).status, 200);
    assert.equal((await diaries(duna)).status, 404);
  });

  it('answers pages by limit and cursor, and refuses a cursor it did not give', async () => {
    const whole = (await diaries(aurora)).body.map((d: any) => d.diaryId);
    const seen: string[] = [];
    let query = '?limit=10';
    for (;;) {
      const page = await diaries(aurora, demo, query);
      assert.equal(page.status, 200);
      seen.push(...page.body.items.map((d: any) => d.diaryId));
      if (!page.body.hasMore) {
        assert.equal(page.body.nextCursor, null);
        break;
      }
      query = `?limit=10&cursor=${page.body.nextCursor}`;
    }
    assert.deepEqual(seen, whole);
    const first = await diaries(aurora, demo, '?limit=10');
    const again = await call(`${s.api}/horses/${aurora}/diaries?limit=10`, { token: demo, headers: { 'If-None-Match': first.headers.get('etag')! } });
    assert.equal(again.status, 304);
    for (const bad of ['?limit=0', '?limit=101', '?cursor=nonsense']) {
      const refused = await diaries(aurora, demo, bad);
      assert.equal(refused.status, 400, bad);
      assertErrorBody(refused.body, 'BAD_REQUEST');
    }
  });

  it('creates, changes and deletes entries', async () => {
    const created = await call(`${s.api}/horses/${brisko}/diaries`, { token: demo, body: { horseId: brisko, category: 'dentist', field1: '2026-01-10', field4: 150, field6: '  ', field2: null } });
    assert.equal(created.status, 201);
    assert.match(created.body.diaryId, /^[0-9a-f-]{36}$/);
    assert.equal(created.body.field4, '150');
    assert.equal(created.body.field6, null);
    assert.equal(created.body.createdByUserId, SEED_IDS.users.demo);
    const general = await call(`${s.api}/horses/${brisko}/diaries`, { token: demo, body: { field1: 'Note' } });
    assert.equal(general.body.category, 'general');

    const changed = await entry(brisko, created.body.diaryId, 'PUT', demo, { field4: '160', field5: '2026-07-10', fieldsVersion: 2 });
    assert.equal(changed.status, 200);
    assert.equal(changed.body.field1, '2026-01-10');
    assert.equal(changed.body.field4, '160');
    assert.equal(changed.body.field5, '2026-07-10');
    assert.equal((await entry(brisko, created.body.diaryId, 'DELETE')).status, 200);
    assert.equal((await entry(brisko, created.body.diaryId, 'DELETE')).status, 404);
    assert.equal((await diaries(brisko)).body.length, 2);

    for (const body of [{ category: 'racing' }, { category: 'feed', field1: { a: 1 } }, { category: 'feed', field3: 'x'.repeat(4001) }]) {
      const refused = await call(`${s.api}/horses/${brisko}/diaries`, { token: demo, body });
      assert.equal(refused.status, 400, JSON.stringify(body).slice(0, 80));
      assertErrorBody(refused.body, 'VALIDATION_ERROR');
    }
  });

  it('follows the diary access of a shared horse, and its author for changes', async () => {
    const [trimming, vaccination] = (await diaries(cometa)).body;
    assert.equal(trimming.createdByUserId, SEED_IDS.users.demo);
    assert.equal(vaccination.createdByUserId, SEED_IDS.users.lena);
    const cases: { what: string; run: () => Promise<{ status: number }>; status: number }[] = [
      { what: 'an editor adds', run: () => call(`${s.api}/horses/${cometa}/diaries`, { token: demo, body: { category: 'feed', field1: 'grain' } }), status: 201 },
      { what: 'an editor changes their own entry', run: () => entry(cometa, trimming.diaryId, 'PUT', demo, { field6: 'Done' }), status: 200 },
      { what: 'an editor changes the owner\'s entry', run: () => entry(cometa, vaccination.diaryId, 'PUT', demo, { field6: '90' }), status: 403 },
      { what: 'an editor deletes the owner\'s entry', run: () => entry(cometa, vaccination.diaryId, 'DELETE', demo), status: 403 },
      { what: 'the owner changes any entry', run: () => entry(cometa, trimming.diaryId, 'PUT', lena, { field5: '50' }), status: 200 },
      { what: 'a reader adds', run: () => call(`${s.api}/horses/${aurora}/diaries`, { token: lena, body: { category: 'feed' } }), status: 403 },
      { what: 'an entry of another horse', run: () => entry(brisko, trimming.diaryId, 'PUT', demo, {}), status: 404 },
      { what: 'a horse not shared', run: () => call(`${s.api}/horses/${duna}/diaries`, { token: demo, body: { category: 'feed' } }), status: 404 },
    ];
    for (const c of cases) assert.equal((await c.run()).status, c.status, c.what);
  });
});

describe('diary calendar', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string;
  beforeEach(() => ({ s, demo, lena } = seeded));
  const calendar = (query: string, token = demo) => call(`${s.api}/user/diary-calendar?${query}`, { token });

  it('turns entry dates into reminders, planned ones due, within dateFrom and before dateTo', async () => {
    const all = (await calendar('includeDocuments=true&includeSuggestions=true')).body;
    const renewals = all.filter((e: any) => e.horseId === aurora && e.eventType === 'renewal');
    assert.ok(renewals.length >= 3);
    assert.ok(renewals.every((e: any) => e.due === true && e.category === 'vaccinations'));
    const course = all.find((e: any) => e.category === 'drugs');
    assert.match(course.date, /^\d{4}-\d{2}-\d{2}$/);
    const day = course.date;
    const window = (await calendar(`dateFrom=${day}&dateTo=${day}`)).body;
    assert.deepEqual(window, []);
    const [next] = (await calendar(`dateFrom=${day}&horseId=${aurora}`)).body;
    assert.equal(next.date, day);
    assert.equal((await calendar('dateFrom=2024-13-45')).status, 400);
  });

  it('lists documents and pending found dates with who may settle them', async () => {
    const events = (await calendar('includeDocuments=true&includeSuggestions=true')).body;
    const suggestion = events.find((e: any) => e.eventType === 'suggestion' && e.horseId === aurora);
    assert.equal(suggestion.canManage, true);
    assert.equal(suggestion.due, true);
    assert.ok(suggestion.file.documentId);
    assert.ok(events.some((e: any) => e.eventType === 'document' && e.category === 'documents'));
    const plain = (await calendar('')).body;
    assert.ok(plain.every((e: any) => e.eventType !== 'document' && e.eventType !== 'suggestion'));
    const lenas = (await calendar('includeSuggestions=true', lena)).body;
    assert.ok(lenas.every((e: any) => e.horseId !== brisko));
  });
});
