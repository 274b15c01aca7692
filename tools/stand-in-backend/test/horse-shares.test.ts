import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const { brisko, cometa } = SEED_IDS.horses;

describe('horse shares', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string, admin: string;
  beforeEach(() => ({ s, demo, lena, admin } = seeded));

  const shares = (id = brisko, token = demo) => call(`${s.api}/horses/${id}/shares`, { token });
  const share = (body: unknown, id = brisko) => call(`${s.api}/horses/${id}/shares`, { token: demo, body });

  it('shares with a user found by e-mail or user name and answers the whole list', async () => {
    assert.deepEqual((await shares()).body, []);
    const first = await share({ emailOrUsername: 'LENA@pelmora.test', access: { info: 'view', analyses: 'edit', diary: 'view', finance: 'none', files: 'none' }, permission: 'analyze' });
    assert.equal(first.status, 201);
    assert.equal(first.body.length, 1);
    assert.deepEqual(
      { ...first.body[0], shareId: undefined, createdAt: undefined },
      {
        shareId: undefined,
        createdAt: undefined,
        horseId: brisko,
        sharedWithUserId: SEED_IDS.users.lena,
        sharedWithFirstName: 'Lena',
        sharedWithLastName: 'Moretti',
        sharedWithUsername: 'lena',
        access: { info: 'view', analyses: 'edit', diary: 'view', finance: 'none', files: 'none' },
        permission: 'analyze',
      },
    );
    const second = await share({ emailOrUsername: 'admin' });
    assert.equal(second.status, 201);
    assert.deepEqual(second.body.map((x: any) => [x.sharedWithUsername, x.permission]), [['lena', 'analyze'], ['admin', 'view']]);
    assert.deepEqual(second.body[1].access, { info: 'view', analyses: 'view', diary: 'view', finance: 'none', files: 'none' });
    // The horse now shows up for Lena, with that access.
    const seen = (await call(`${s.api}/horses/${brisko}`, { token: lena })).body;
    assert.equal(seen.isShared, true);
    assert.equal(seen.access.analyses, 'edit');
    // Sharing again changes the share instead of adding one.
    const again = await share({ emailOrUsername: 'lena', permission: 'view' });
    assert.equal(again.status, 200);
    assert.equal(again.body.length, 2);
    assert.equal(again.body[0].access, undefined);
    assert.equal(again.body[0].permission, 'view');
  });

  it('refuses unknown people, oneself, bad access and users who do not own the horse', async () => {
    const cases: { body: unknown; status: number; code: string; token?: () => string; id?: string }[] = [
      { body: { emailOrUsername: 'nobody@pelmora.test' }, status: 404, code: 'NOT_FOUND' },
      { body: { emailOrUsername: 'nobody' }, status: 404, code: 'NOT_FOUND' },
      { body: { emailOrUsername: 'demo' }, status: 400, code: 'BAD_REQUEST' },
      { body: { emailOrUsername: 'demo@pelmora.test' }, status: 400, code: 'BAD_REQUEST' },
      { body: { emailOrUsername: '' }, status: 400, code: 'VALIDATION_ERROR' },
      { body: { emailOrUsername: 'lena', access: { info: 'none' } }, status: 400, code: 'VALIDATION_ERROR' },
      { body: { emailOrUsername: 'lena', access: { info: 'view', files: 'all' } }, status: 400, code: 'VALIDATION_ERROR' },
      { body: { emailOrUsername: 'lena', permission: 'own' }, status: 400, code: 'VALIDATION_ERROR' },
      { body: { emailOrUsername: 'lena' }, status: 403, code: 'FORBIDDEN', id: cometa },
      { body: { emailOrUsername: 'lena' }, status: 404, code: 'NOT_FOUND', token: () => admin },
    ];
    for (const c of cases) {
      const answer = await call(`${s.api}/horses/${c.id ?? brisko}/shares`, { token: c.token?.() ?? demo, body: c.body });
      assert.equal(answer.status, c.status, JSON.stringify(c.body));
      assertErrorBody(answer.body, c.code);
    }
    assert.equal((await share({ emailOrUsername: 'demo' })).body.error, 'Cannot share a horse with yourself.');
    assert.equal((await shares(cometa)).status, 403);
  });

  it('changes and removes a share by id, answering the list', async () => {
    const [created] = (await share({ emailOrUsername: 'lena' })).body;
    const access = { info: 'edit', analyses: 'edit', diary: 'edit', finance: 'view', files: 'view' };
    const changed = await call(`${s.api}/horses/${brisko}/shares/${created.shareId}`, { method: 'PATCH', token: demo, body: { access } });
    assert.equal(changed.status, 200);
    assert.deepEqual(changed.body[0].access, access);
    assert.equal(changed.body[0].permission, 'analyze');
    const empty = await call(`${s.api}/horses/${brisko}/shares/${created.shareId}`, { method: 'PATCH', token: demo, body: {} });
    assert.equal(empty.status, 400);
    const otherHorse = (await shares(SEED_IDS.horses.aurora)).body[0].shareId;
    for (const id of ['unknown', otherHorse]) {
      assert.equal((await call(`${s.api}/horses/${brisko}/shares/${id}`, { method: 'PATCH', token: demo, body: { access } })).status, 404);
      assert.equal((await call(`${s.api}/horses/${brisko}/shares/${id}`, { method: 'DELETE', token: demo })).status, 404);
    }
    assert.equal((await call(`${s.api}/horses/${brisko}/shares/${created.shareId}`, { method: 'DELETE', token: demo })).status, 200);
    assert.deepEqual((await shares()).body, []);
  });
});
