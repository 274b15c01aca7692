import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { call, startStandIn, type Running } from './harness.js';

const JOINTS = ['Shoulder', 'Elbow', 'Carpus', 'FrontFetlock', 'Hip', 'Stifle', 'Hock', 'HindFetlock'];

describe('joint calibration', () => {
  let s: Running;
  before(async () => {
    s = await startStandIn();
  });
  after(() => s.stop());

  it('answers a valid document without a token, with a version-bounded rule before the catch-all', async () => {
    const answer = await call(`${s.api}/calibration/joints`);
    assert.equal(answer.status, 200);
    const doc = answer.body;
    assert.equal(typeof doc.revision, 'string');
    assert.notEqual(doc.revision, '2026-11-16', 'a revision newer than the built-in one');
    assert.ok(doc.rules.length >= 2);
    const last = doc.rules.at(-1);
    assert.equal(last.fromModelVersion, null);
    assert.equal(last.toModelVersion, null);
    assert.ok(doc.rules.slice(0, -1).some((r: any) => r.toModelVersion !== null));
    for (const rule of doc.rules) {
      assert.equal(typeof rule.id, 'string');
      for (const joint of JOINTS) {
        for (const metric of ['open', 'closed', 'range']) {
          const { offset, sessionSd } = rule.joints[joint][metric];
          assert.ok(Number.isFinite(offset) && Number.isFinite(sessionSd) && sessionSd > 0, `${rule.id} ${joint} ${metric}`);
        }
      }
    }
  });

  it('answers 304 to the current entity tag and the document to any other', async () => {
    const first = await call(`${s.api}/calibration/joints`);
    const etag = first.headers.get('etag')!;
    assert.match(etag, /^".+"$/);
    const again = await call(`${s.api}/calibration/joints`, { headers: { 'If-None-Match': etag } });
    assert.equal(again.status, 304);
    assert.equal(again.body, null);
    assert.equal(again.headers.get('etag'), etag);
    const stale = await call(`${s.api}/calibration/joints`, { headers: { 'If-None-Match': '"older"' } });
    assert.equal(stale.status, 200);
    assert.deepEqual(stale.body, first.body);
  });
});
