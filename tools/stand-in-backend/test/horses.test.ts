import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const { aurora, brisko, cometa, duna, eolo } = SEED_IDS.horses;

describe('horses', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string;
  beforeEach(() => ({ s, demo, lena } = seeded));

  const horse = (id: string, token = demo) => call(`${s.api}/horses/${encodeURIComponent(id)}`, { token });

  it('lists own horses first, then those shared with the user with their access', async () => {
    const list = (await call(`${s.api}/horses`, { token: demo })).body;
    assert.deepEqual(list.map((h: any) => [h.name, h.isShared]), [['Aurora', false], ['Brisko', false], ['Cometa', true], ['Eolo', true]]);
    const [a, b, c, e] = list;
    assert.equal(a.imagePath, `horses/${aurora}/picture.jpg`);
    assert.equal(b.imagePath, undefined);
    assert.equal(typeof a.age, 'number');
    // Aurora is this week's horse of the week, Monday to Sunday.
    const start = Date.parse(a.horseOfTheWeek.weekStartDate);
    assert.equal(new Date(start).getUTCDay(), 1);
    assert.equal(Date.parse(a.horseOfTheWeek.weekEndDate) - start, 6 * 86_400_000);
    assert.ok(start <= Date.now() && Date.now() < start + 7 * 86_400_000);
    for (const own of [a, b]) assert.equal(own.access, undefined);
    assert.deepEqual(c.access, { info: 'view', analyses: 'view', diary: 'edit', finance: 'none', files: 'view' });
    assert.equal(c.administratorName, 'Lena Moretti');
    assert.equal(c.ownerCurrency, 'CHF');
    // A share of the older kind carries its permission only.
    assert.equal(e.access, undefined);
    assert.equal(e.permission, 'analyze');
    for (const h of list) {
      for (const field of ['horseId', 'name', 'gender', 'breed', 'color', 'dateOfBirth', 'ownerId', 'createdAt', 'updatedAt', 'horseOfTheWeekConsent', 'isActive']) {
        assert.ok(field in h, `${h.name}: ${field}`);
      }
      assert.equal(h.picture, undefined);
    }
  });

  it('answers unknown, foreign and path-like ids with 404', async () => {
    for (const id of ['00000000-0000-4000-8000-000000000000', duna, '../../users/me', 'a/b']) {
      const answer = await horse(id);
      assert.equal(answer.status, 404, id);
      assertErrorBody(answer.body, 'NOT_FOUND');
    }
    const broken = await call(`${s.api}/horses/%E0%A4%A`, { token: demo });
    assert.equal(broken.status, 400);
    assertErrorBody(broken.body, 'BAD_REQUEST');
    assert.equal((await horse(cometa)).body.name, 'Cometa');
  });

  it('creates a horse with the given fields and refuses invalid ones', async () => {
    const created = await call(`${s.api}/horses`, { token: demo, body: { name: ' Spirit ', gender: 'stallion', dateOfBirth: '2020-05-01', ueln: '', horseOfTheWeekConsent: true, isActive: true, horseId: 'temp_1_abc' } });
    assert.equal(created.status, 201);
    assert.match(created.body.horseId, /^[0-9a-f-]{36}$/);
    assert.equal(created.body.name, 'Spirit');
    assert.equal(created.body.ueln, null);
    assert.equal(created.body.isShared, false);
    assert.equal((await horse(created.body.horseId)).body.name, 'Spirit');
    const refusals: [unknown, string][] = [
      [{}, 'name'],
      [{ name: '   ' }, 'name'],
      [{ name: 'x'.repeat(61) }, 'name'],
      [{ name: 'A', gender: 'unicorn' }, 'gender'],
      [{ name: 'A', dateOfBirth: 'yesterday' }, 'dateOfBirth'],
      [{ name: 'A', breed: 7 }, 'breed'],
      [{ name: 'A', horseOfTheWeekConsent: 'yes' }, 'horseOfTheWeekConsent'],
    ];
    for (const [body, field] of refusals) {
      const answer = await call(`${s.api}/horses`, { token: demo, body });
      assert.equal(answer.status, 400, JSON.stringify(body));
      assertErrorBody(answer.body, 'VALIDATION_ERROR');
      assert.ok(answer.body.validationErrors[field], JSON.stringify(answer.body));
    }
  });

  it('holds new and changed horses to the horse form\'s rules, naming every refused field', async () => {
    const form = { name: 'Spirit', gender: 'stallion' };
    const refusals: [Record<string, unknown>, string, string | null][] = [
      [{ name: 'Spirit' }, 'gender', 'Gender is required'],
      [{ ...form, name: '' }, 'name', 'Name is required'],
      [{ ...form, gender: 'unicorn' }, 'gender', null],
      [{ ...form, ueln: '25A001J12345678' }, 'ueln', 'UELN must be 15 letters or digits, starting with the 3-digit country code'],
      [{ ...form, ueln: '250-001 j12345678x' }, 'ueln', null],
      [{ ...form, microchip: '12345678901234' }, 'microchip', 'Microchip must contain exactly 15 digits (0-9)'],
      [{ ...form, microchip: '12345 67890 12345' }, 'microchip', null],
      [{ ...form, dateOfBirth: '1899-12-31' }, 'dateOfBirth', null],
      [{ ...form, dateOfBirth: '2101-01-01' }, 'dateOfBirth', null],
      [{ ...form, dateOfBirth: '2021-02-30' }, 'dateOfBirth', null],
      [{ ...form, ownerName: 'o'.repeat(101) }, 'ownerName', null],
      [{ ...form, disease: 'd'.repeat(201) }, 'disease', null],
      [{ ...form, description: 'd'.repeat(2001) }, 'description', null],
    ];
    for (const [body, field, text] of refusals) {
      const answer = await call(`${s.api}/horses`, { token: demo, body });
      assert.equal(answer.status, 400, JSON.stringify(body).slice(0, 80));
      assertErrorBody(answer.body, 'VALIDATION_ERROR');
      assert.deepEqual(Object.keys(answer.body.validationErrors), [field]);
      if (text) assert.deepEqual(answer.body.validationErrors[field], [text]);
    }
    const both = await call(`${s.api}/horses`, { token: demo, body: { ueln: 'x', microchip: 'y' } });
    assert.deepEqual(Object.keys(both.body.validationErrors).sort(), ['gender', 'microchip', 'name', 'ueln']);

    const full = { ...form, ueln: '250001J12345678', microchip: '250269604123456', dateOfBirth: '1900-01-01', ownerName: 'o'.repeat(100), disease: 'd'.repeat(200), description: 'd'.repeat(2000) };
    const created = await call(`${s.api}/horses`, { token: demo, body: full });
    assert.equal(created.status, 201);
    const id = created.body.horseId;
    // A field the form emptied arrives as null and is cleared; name and gender cannot be.
    const cleared = await call(`${s.api}/horses/${id}`, { method: 'PUT', token: demo, body: { microchip: null, ueln: '' } });
    assert.equal(cleared.body.microchip, null);
    assert.equal(cleared.body.ueln, null);
    for (const body of [{ gender: null }, { microchip: '1' }]) {
      const refused = await call(`${s.api}/horses/${id}`, { method: 'PUT', token: demo, body });
      assert.equal(refused.status, 400, JSON.stringify(body));
    }
    assert.equal((await horse(id)).body.gender, 'stallion');
  });

  it('changes only the members sent, clears those sent as null', async () => {
    const before = (await horse(brisko)).body;
    const changed = await call(`${s.api}/horses/${brisko}`, { method: 'PUT', token: demo, body: { color: 'white', ueln: null } });
    assert.equal(changed.status, 200);
    assert.equal(changed.body.color, 'white');
    assert.equal(changed.body.ueln, null);
    assert.equal(changed.body.microchip, before.microchip);
    assert.equal(changed.body.name, 'Brisko');
    assert.ok(changed.body.updatedAt > before.updatedAt);
    const noName = await call(`${s.api}/horses/${brisko}`, { method: 'PUT', token: demo, body: { name: null } });
    assert.equal(noName.status, 400);
    assertErrorBody(noName.body, 'VALIDATION_ERROR');
  });

  it('lets users a horse is shared with change it only with edit access, never its consent', async () => {
    const table: { token: () => string; id: string; body: object; status: number }[] = [
      { token: () => lena, id: aurora, body: { description: 'Lovely' }, status: 403 },
      { token: () => demo, id: cometa, body: { description: 'Lovely' }, status: 403 },
      { token: () => demo, id: duna, body: { description: 'Lovely' }, status: 404 },
    ];
    for (const c of table) {
      const answer = await call(`${s.api}/horses/${c.id}`, { method: 'PUT', token: c.token(), body: c.body });
      assert.equal(answer.status, c.status, `${c.id} ${JSON.stringify(c.body)}`);
      assertErrorBody(answer.body, c.status === 403 ? 'FORBIDDEN' : 'NOT_FOUND');
    }
    // Give Lena edit access to Aurora's information: she may now edit, but not the consent.
    const shares = (await call(`${s.api}/horses/${aurora}/shares`, { token: demo })).body;
    await call(`${s.api}/horses/${aurora}/shares/${shares[0].shareId}`, { method: 'PATCH', token: demo, body: { access: { info: 'edit', analyses: 'view', diary: 'view', finance: 'none', files: 'none' } } });
    assert.equal((await call(`${s.api}/horses/${aurora}`, { method: 'PUT', token: lena, body: { description: 'Lovely' } })).status, 200);
    const consent = await call(`${s.api}/horses/${aurora}`, { method: 'PUT', token: lena, body: { horseOfTheWeekConsent: false } });
    assert.equal(consent.status, 403);
  });

  it('deletes a horse for its owner only, with its analyses, diary and shares', async () => {
    const foreign = await call(`${s.api}/horses/${aurora}`, { method: 'DELETE', token: lena });
    assert.equal(foreign.status, 403);
    assert.equal((await call(`${s.api}/horses/${eolo}`, { method: 'DELETE', token: demo })).status, 403);
    const deleted = await call(`${s.api}/horses/${aurora}`, { method: 'DELETE', token: demo });
    assert.equal(deleted.status, 200);
    assert.equal((await horse(aurora)).status, 404);
    assert.equal((await horse(aurora, lena)).status, 404);
    assert.equal((await call(`${s.api}/analyses/${SEED_IDS.analyses.auroraPelvis}`, { token: demo })).status, 404);
    assert.equal((await call(`${s.api}/horses/${aurora}/diaries`, { token: demo })).status, 404);
    assert.deepEqual((await call(`${s.api}/horses`, { token: lena })).body.map((h: any) => h.name), ['Cometa', 'Duna', 'Eolo']);
  });
});
