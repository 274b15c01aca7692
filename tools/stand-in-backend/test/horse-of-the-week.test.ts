import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const DAY = 86_400_000;
const day = (ms: number) => new Date(ms).toISOString().slice(0, 10);
const mondayOf = (ms: number) => {
  const d = new Date(ms);
  return Date.UTC(d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate()) - ((d.getUTCDay() + 6) % 7) * DAY;
};

describe('horse of the week', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, admin: string;
  beforeEach(() => ({ s, demo, admin } = seeded));

  const select = (body: unknown, token = admin) => call(`${s.api}/manual-select-horse-of-the-week`, { token, body });

  it('answers this week\'s horse without sign-in, with a picture address that works', async () => {
    const answer = await call(`${s.api}/get-current-horse-of-the-week`);
    assert.equal(answer.status, 200);
    assert.equal(answer.body.success, true);
    const { data } = answer.body;
    assert.equal(data.horseName, 'Aurora');
    assert.deepEqual([data.breed, data.color, data.gender, typeof data.age], ['hanoverian', 'bay', 'mare', 'number']);
    assert.equal(data.weekStartDate, day(mondayOf(Date.now())));
    assert.equal(data.ownerId, undefined);
    const picture = await fetch(data.horseImagePath);
    assert.equal(picture.status, 200);
    assert.equal(picture.headers.get('content-type'), 'image/jpeg');
    // The home page's picture stays what it was when the horse was chosen.
    await call(`${s.api}/horses/${SEED_IDS.horses.aurora}/image`, { method: 'DELETE', token: demo });
    assert.equal((await fetch(data.horseImagePath)).status, 200);
  });

  it('lets an administrator choose a horse for a week, checking the requirements', async () => {
    const nextMonday = day(mondayOf(Date.now()) + 7 * DAY);
    const cases: { body: unknown; token?: () => string; status: number; code: string }[] = [
      { body: { horseId: SEED_IDS.horses.aurora, weekStartDate: nextMonday }, token: () => demo, status: 403, code: 'FORBIDDEN' },
      { body: { horseId: 'not-a-guid', weekStartDate: nextMonday }, status: 400, code: 'VALIDATION_ERROR' },
      { body: { horseId: SEED_IDS.horses.aurora, weekStartDate: day(mondayOf(Date.now()) + 8 * DAY) }, status: 400, code: 'VALIDATION_ERROR' },
      { body: { horseId: SEED_IDS.horses.aurora, weekStartDate: '2026-02-30' }, status: 400, code: 'VALIDATION_ERROR' },
      { body: { horseId: SEED_IDS.horses.aurora, weekStartDate: nextMonday, notes: 'x'.repeat(501) }, status: 400, code: 'VALIDATION_ERROR' },
      { body: { horseId: '00000000-0000-4000-8000-000000000000', weekStartDate: nextMonday }, status: 404, code: 'NOT_FOUND' },
      { body: { horseId: SEED_IDS.horses.brisko, weekStartDate: nextMonday }, status: 400, code: 'BAD_REQUEST' },
      { body: { horseId: SEED_IDS.horses.cometa, weekStartDate: nextMonday }, status: 400, code: 'BAD_REQUEST' },
    ];
    for (const c of cases) {
      const answer = await select(c.body, c.token?.() ?? admin);
      assert.equal(answer.status, c.status, JSON.stringify(c.body));
      assertErrorBody(answer.body, c.code);
    }
    assert.equal((await select({ horseId: SEED_IDS.horses.brisko, weekStartDate: nextMonday })).body.message, 'The horse must have a profile image.');

    const chosen = await select({ horseId: SEED_IDS.horses.aurora, weekStartDate: nextMonday, notes: 'Again' });
    assert.equal(chosen.status, 200);
    assert.equal(chosen.body.success, true);
    assert.equal(chosen.body.data.weekStartDate, nextMonday);
    assert.equal(chosen.body.data.weekEndDate, day(Date.parse(nextMonday) + 6 * DAY));
    assert.equal(typeof chosen.body.data.weekNumber, 'number');
    assert.equal(chosen.body.message, `Horse selected for week ${chosen.body.data.weekNumber}.`);
    // This week's choice still stands, and the horse's record names it.
    assert.equal((await call(`${s.api}/get-current-horse-of-the-week`)).body.data.weekStartDate, day(mondayOf(Date.now())));
    assert.equal((await call(`${s.api}/horses/${SEED_IDS.horses.aurora}`, { token: demo })).body.horseOfTheWeek.weekStartDate, day(mondayOf(Date.now())));
    const brisko = SEED_IDS.horses.brisko;
    await call(`${s.api}/horses/${brisko}`, { method: 'PUT', token: demo, body: { horseOfTheWeekConsent: true } });
    const png = new FormData();
    png.append('file', new Blob([new Uint8Array([0x89, 0x50, 0x4e, 0x47])], { type: 'image/png' }), 'brisko.png');
    await fetch(`${s.api}/horses/${brisko}/image`, { method: 'POST', headers: { authorization: `Bearer ${demo}` }, body: png });
    assert.equal((await select({ horseId: brisko, weekStartDate: nextMonday })).status, 200);
    assert.equal((await call(`${s.api}/horses/${brisko}`, { token: demo })).body.horseOfTheWeek.weekStartDate, nextMonday);
  });

  it('numbers weeks as ISO 8601 does, across year ends', async () => {
    for (const [weekStartDate, weekNumber] of [['2026-12-28', 53], ['2030-12-30', 1], ['2027-01-04', 1], ['2027-03-01', 9]] as const) {
      const chosen = await select({ horseId: SEED_IDS.horses.aurora, weekStartDate });
      assert.equal(chosen.body.data.weekNumber, weekNumber, weekStartDate);
    }
  });

  it('answers success false when no horse was chosen for this week', async () => {
    await call(`${s.api}/horses/${SEED_IDS.horses.aurora}`, { method: 'DELETE', token: demo });
    assert.deepEqual((await call(`${s.api}/get-current-horse-of-the-week`)).body, { success: false, data: null, message: 'No horse of the week has been chosen for this week.' });
  });
});
