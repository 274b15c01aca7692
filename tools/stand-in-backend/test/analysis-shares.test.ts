import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const A = SEED_IDS.analyses;
const U = SEED_IDS.users;

describe('analysis links', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string, admin: string;
  beforeEach(() => ({ s, demo, lena, admin } = seeded));

  const create = (id: string, token = demo) => call(`${s.api}/analyses/${encodeURIComponent(id)}/shares`, { token, method: 'POST' });
  const open = (shareToken: string, token?: string) => call(`${s.api}/shared-analyses`, { token, headers: { 'X-Analysis-Share-Token': shareToken } });
  const viewers = (id: string, token = demo) => call(`${s.api}/analyses/${encodeURIComponent(id)}/share-viewers`, { token });
  const links = (token = demo) => call(`${s.api}/analysis-shares`, { token });
  const received = (token: string) => call(`${s.api}/shared-analyses/received`, { token });
  const tokenOf = (url: string) => new URL(url).hash.replace('#token=', '');

  it('creates a 30-day link to a finished analysis for the horse\'s owner only', async () => {
    const started = Date.now();
    const made = await create(A.auroraSound);
    assert.equal(made.status, 201);
    const url = new URL(made.body.url);
    assert.equal(url.origin + url.pathname, `${s.base}/shared-analysis`);
    assert.match(tokenOf(made.body.url), /^[0-9a-f]{64}$/);
    const days = (Date.parse(made.body.expiresAt) - started) / 86_400_000;
    assert.ok(days > 29.99 && days < 30.01, String(days));

    const mine = (await links()).body;
    assert.equal(mine[0].shareId, made.body.shareId);
    assert.equal(mine[0].analysisId, A.auroraSound);
    assert.equal(mine[0].horseName, 'Aurora');
    for (const field of ['analysisDate', 'createdAt', 'expiresAt']) assert.ok(mine[0][field], field);
    assert.deepEqual(mine.map((l: any) => l.analysisId).sort(), [A.auroraPelvis, A.auroraSound].sort());
    assert.equal((await links('')).status, 401);

    const refusals: [string, string, number, string][] = [
      [A.auroraTooDark, demo, 409, 'ANALYSIS_NOT_SHAREABLE'],
      [A.auroraPelvis, lena, 403, 'FORBIDDEN'],
      [A.cometaNoLegAngles, demo, 403, 'FORBIDDEN'],
      [A.auroraPelvis, admin, 403, 'FORBIDDEN'],
      [A.briskoTimedOut, lena, 404, 'NOT_FOUND'],
      ['../analysis-shares', demo, 404, 'NOT_FOUND'],
    ];
    for (const [id, token, status, code] of refusals) {
      const answer = await create(id, token);
      assert.equal(answer.status, status, id);
      assertErrorBody(answer.body, code);
    }
    assert.equal((await call(`${s.api}/analyses/${A.auroraSound}/shares`, { method: 'POST' })).status, 401);
  });

  it('opens a link with its token: signed-out openings are counted, other readers become viewers and recipients, the owner is not recorded', async () => {
    const made = await create(A.auroraSound);
    const token = tokenOf(made.body.url);

    const anonymous = await open(token);
    assert.equal(anonymous.status, 200);
    assert.equal(anonymous.headers.get('cache-control'), 'no-store');
    const { analysis, resultData, horse, videoUrl } = anonymous.body;
    assert.equal(analysis.analysisId, A.auroraSound);
    assert.equal(analysis.stored, undefined);
    assert.ok(['createdAt', 'gait', 'direction', 'analysisWarning'].every((f) => f in analysis));
    assert.equal(resultData.analysisId, A.auroraSound);
    assert.ok(Array.isArray(resultData.passes));
    assert.deepEqual(horse, { name: 'Aurora' });
    // The address plays without a token.
    assert.equal((await fetch(videoUrl, { headers: { range: 'bytes=0-99' } })).status, 206);

    assert.equal((await open(token.toUpperCase(), demo)).status, 200);
    assert.equal((await open(token, lena)).status, 200);
    const seen = (await viewers(A.auroraSound)).body;
    assert.equal(seen.anonymousViews, 1);
    assert.deepEqual(seen.viewers.map((v: any) => [v.userId, v.firstName, v.lastName, v.username]), [[U.lena, 'Lena', 'Moretti', 'lena']]);
    const firstSeen = seen.viewers[0].lastViewedAt;
    await new Promise((r) => setTimeout(r, 5));
    await open(token, lena);
    const again = (await viewers(A.auroraSound)).body.viewers;
    assert.equal(again.length, 1);
    assert.ok(again[0].lastViewedAt > firstSeen);

    const lenasList = (await received(lena)).body;
    assert.equal(lenasList.filter((r: any) => r.shareId === made.body.shareId).length, 1);
    assert.equal((await received(demo)).body.some((r: any) => r.shareId === made.body.shareId), false);

    const refusals: [Record<string, string>, string | undefined, number, string][] = [
      [{}, undefined, 400, 'VALIDATION_ERROR'],
      [{ 'X-Analysis-Share-Token': token.slice(1) }, undefined, 404, 'NOT_FOUND'],
      [{ 'X-Analysis-Share-Token': 'f'.repeat(64) }, undefined, 404, 'NOT_FOUND'],
      [{ 'X-Analysis-Share-Token': token }, 'not-a-token', 401, 'UNAUTHORIZED'],
    ];
    for (const [headers, bearer, status, code] of refusals) {
      const answer = await call(`${s.api}/shared-analyses`, { headers, token: bearer });
      assert.equal(answer.status, status, JSON.stringify(headers));
      assertErrorBody(answer.body, code);
    }
  });

  it('gathers the viewers of every link in force of the analysis, for the horse\'s owner only', async () => {
    const seen = (await viewers(A.auroraPelvis)).body;
    assert.equal(seen.anonymousViews, 2);
    assert.deepEqual(seen.viewers.map((v: any) => v.userId), [U.lena]);
    const second = await create(A.auroraPelvis);
    await open(tokenOf(second.body.url));
    await open(tokenOf(second.body.url), lena);
    const both = (await viewers(A.auroraPelvis)).body;
    assert.equal(both.anonymousViews, 3);
    assert.equal(both.viewers.length, 1);
    assert.deepEqual((await viewers(A.auroraSound)).body, { viewers: [], anonymousViews: 0 });
    assert.equal((await viewers(A.auroraPelvis, lena)).status, 403);
    assert.equal((await viewers(A.briskoTimedOut, lena)).status, 404);
  });

  it('revokes a link everywhere: it no longer opens, leaves the lists and takes its viewers along', async () => {
    const shares = (await call(`${s.base}/__control/analysis-shares?analysisId=${A.auroraPelvis}`)).body.shares;
    assert.equal(shares.length, 1);
    const [seededLink] = shares;
    assert.equal(seededLink.url, `${s.base}/shared-analysis#token=${seededLink.token}`);
    const revoke = (shareId: string, token: string) => call(`${s.api}/analysis-shares/${encodeURIComponent(shareId)}`, { method: 'DELETE', token });

    assert.equal((await revoke(seededLink.shareId, lena)).status, 404);
    assert.equal((await revoke('a/b', demo)).status, 404);
    assert.equal((await revoke(seededLink.shareId, demo)).status, 204);
    assert.equal((await revoke(seededLink.shareId, demo)).status, 404);
    assert.equal((await open(seededLink.token)).status, 404);
    assert.deepEqual((await viewers(A.auroraPelvis)).body, { viewers: [], anonymousViews: 0 });
    assert.equal((await links()).body.some((l: any) => l.shareId === seededLink.shareId), false);
    assert.equal((await received(lena)).body.some((r: any) => r.shareId === seededLink.shareId), false);
  });

  it('stops opening a link when it expires', async () => {
    const made = await create(A.auroraSound);
    await open(tokenOf(made.body.url), lena);
    s.ctx.store.analysisShares.get(made.body.shareId)!.expiresAt = new Date(Date.now() - 1000).toISOString();
    assert.equal((await open(tokenOf(made.body.url))).status, 404);
    assert.equal((await links()).body.some((l: any) => l.shareId === made.body.shareId), false);
    assert.equal((await received(lena)).body.some((r: any) => r.shareId === made.body.shareId), false);
    assert.equal((await call(`${s.api}/shared-analyses/received/${made.body.shareId}`, { token: lena })).status, 404);
  });

  it('keeps received links in the recipient\'s list until removed', async () => {
    const list = (await received(demo)).body;
    assert.equal(list.length, 1);
    const [link] = list;
    assert.equal(link.analysisId, A.dunaLinked);
    assert.equal(link.horseName, 'Duna');
    assert.equal(link.gait, 'trot');
    assert.equal(link.ownerName, 'Lena Moretti');
    assert.equal(link.ownerUsername, 'lena');
    assert.match(link.shareId, /^[0-9a-f-]{36}$/);
    assert.ok(link.analysisDate);

    const one = await call(`${s.api}/shared-analyses/received/${link.shareId}`, { token: demo });
    assert.equal(one.status, 200);
    assert.equal(one.body.analysis.analysisId, A.dunaLinked);
    assert.deepEqual(one.body.horse, { name: 'Duna' });
    // Lena's own link is not in her received list, nor can she open it as received.
    assert.equal((await call(`${s.api}/shared-analyses/received/${link.shareId}`, { token: lena })).status, 404);

    const remove = (token: string) => call(`${s.api}/shared-analyses/received/${link.shareId}`, { method: 'DELETE', token });
    assert.equal((await remove(lena)).status, 404);
    assert.equal((await remove(demo)).status, 204);
    assert.deepEqual((await received(demo)).body, []);
    assert.equal((await call(`${s.api}/shared-analyses/received/${link.shareId}`, { token: demo })).status, 404);
    assert.equal((await received('')).status, 401);
  });
});
