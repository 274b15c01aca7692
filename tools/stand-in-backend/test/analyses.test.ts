import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const A = SEED_IDS.analyses;
const H = SEED_IDS.horses;

describe('analysis records', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string, admin: string;
  beforeEach(() => ({ s, demo, lena, admin } = seeded));

  const list = (query = '', token = demo) => call(`${s.api}/analyses${query}`, { token });
  const analysis = (id: string, token = demo) => call(`${s.api}/analyses/${encodeURIComponent(id)}`, { token });

  it('lists the analyses of the user\'s horses and of those shared with them, as the records the pages read', async () => {
    const page = (await list()).body;
    assert.equal(page.totalCount, 8);
    assert.equal(page.queryApplied, true);
    assert.ok(!page.items.some((a: any) => a.analysisId === A.dunaLinked));
    for (const a of page.items) {
      assert.equal(a.result, undefined, 'no result inside the record');
      assert.equal(a.stored, undefined);
      for (const field of ['analysisId', 'userId', 'horseId', 'horseName', 'status', 'gait', 'direction', 'createdAt', 'videoLength', 'anomaliesDetected', 'resultVersion', 'fps', 'analysisWarning', 'jsonFilePath', 'surface', 'warmUp', 'shoeing', 'nerveBlock', 'flexionTest', 'note', 'canDelete']) {
        assert.ok(field in a, `${a.analysisId}: ${field}`);
      }
      if (a.steps) for (const n of Object.values(a.steps)) assert.ok(Number.isInteger(n), 'steps are counts');
      if (a.findingLevel !== null) assert.ok(['none', 'watch', 'detected'].includes(a.findingLevel));
      for (const anomaly of a.anomalies) assert.deepEqual(Object.keys(anomaly).sort(), ['affectedLeg', 'anomalyType', 'details', 'severity']);
      assert.equal(a.anomaliesDetected, a.anomalies.length);
      if (a.status === 'completed') {
        assert.ok(['excellent', 'good', 'fair', 'poor'].includes(a.analysisQualityLabel));
        assert.equal(typeof a.analysisQualityScore, 'number');
        assert.ok(a.jsonFilePath);
      }
    }
    const byId = new Map(page.items.map((a: any) => [a.analysisId, a]));
    const expect: [string, Partial<Record<string, unknown>>][] = [
      [A.auroraHeadAndHindReach, { gait: 'trot', findingLevel: 'watch', surface: 'hard', warmUp: 'warm', shoeing: 'mid', resultVersion: 0 }],
      [A.auroraSound, { findingLevel: 'none', resultVersion: 2, surface: 'soft', nerveBlock: true }],
      [A.auroraPelvis, { findingLevel: 'detected' }],
      [A.auroraFewSteps, { gait: 'walk', steps: { left: 2, right: 1 } }],
      [A.auroraTooDark, { status: 'failed', errorMessage: 'E_VIDEO_TOO_DARK: the video is too dark to track the horse.', steps: null }],
      [A.briskoTimedOut, { status: 'failed', errorMessage: 'Processing timed out after 900 s' }],
      [A.briskoLowQuality, { gait: 'walk', fps: 30, analysisQualityLabel: 'good' }],
      [A.cometaNoLegAngles, { horseName: 'Cometa', userId: SEED_IDS.users.lena, canDelete: false }],
    ];
    for (const [id, fields] of expect) {
      const a = byId.get(id) as Record<string, unknown>;
      for (const [key, value] of Object.entries(fields)) assert.deepEqual(a[key], value, `${a.horseName} ${key}`);
    }
    assert.ok((byId.get(A.auroraPelvis) as any).anomalies.some((x: any) => x.anomalyType === 'pelvic_asymmetry' && x.severity === 'severe' && x.affectedLeg === 'left_hind'));
  });

  it('sorts by every key the pages offer, ties by id in the same direction', async () => {
    const ids = async (query: string) => (await list(query)).body.items.map((a: any) => a);
    const sortKeys: [string, (a: any) => number | string][] = [
      ['createdAt', (a) => Date.parse(a.createdAt)],
      ['horseName', (a) => a.horseName.toLowerCase()],
      ['videoLength', (a) => a.videoLength ?? -1],
      ['gait', (a) => a.gait],
      ['anomaliesDetected', (a) => a.anomaliesDetected],
      ['status', (a) => a.status],
      ['quality', (a) => a.analysisQualityScore ?? -1],
    ];
    for (const [key, value] of sortKeys) {
      for (const dir of ['asc', 'desc']) {
        const items = await ids(`?sortBy=${key}&sortDirection=${dir}`);
        const sign = dir === 'asc' ? 1 : -1;
        for (let i = 1; i < items.length; i++) {
          const [x, y] = [value(items[i - 1]), value(items[i])];
          const order = typeof x === 'number' ? (y as number) - x : String(y).localeCompare(String(x));
          assert.ok(sign * order > 0 || (order === 0 && sign * items[i].analysisId.localeCompare(items[i - 1].analysisId) > 0), `${key} ${dir} at ${i}`);
        }
      }
    }
    const bad = await list('?sortBy=colour');
    assert.equal(bad.status, 400);
    assertErrorBody(bad.body, 'VALIDATION_ERROR');
  });

  it('filters, searches and pages', async () => {
    const cases: [string, number][] = [
      [`?horseId=${H.brisko}`, 2],
      ['?status=failed', 2],
      ['?gait=walk', 2],
      ['?search=COMETA', 1],
      ['?search=%20block%20', 1],
      [`?dateFrom=${new Date(Date.now() - 10 * 86_400_000).toISOString()}`, 4],
      ['?page=2&pageSize=3', 8],
    ];
    for (const [query, total] of cases) assert.equal((await list(query)).body.totalCount, total, query);
    const second = (await list('?page=2&pageSize=3')).body;
    assert.equal(second.items.length, 3);
    assert.equal(second.hasMore, true);
    assert.equal((await list('?page=3&pageSize=3')).body.hasMore, false);
  });

  it('answers one analysis to those who see its horse, 404 to everyone else', async () => {
    assert.equal((await analysis(A.cometaNoLegAngles)).body.horseName, 'Cometa');
    const lenaSees = await analysis(A.auroraPelvis, lena);
    assert.equal(lenaSees.status, 200);
    assert.equal(lenaSees.body.canDelete, false);
    for (const id of [A.dunaLinked, 'unknown', '../../users/me', `${A.auroraPelvis}/../${A.dunaLinked}`]) {
      const answer = await analysis(id);
      assert.equal(answer.status, 404, id);
      assertErrorBody(answer.body, 'NOT_FOUND');
    }
    // Administrators read any analysis.
    const { admin } = seeded;
    assert.equal((await analysis(A.dunaLinked, admin)).status, 200);
    assert.equal((await list('', admin)).body.totalCount, 0);
  });

  it('changes the note and the recording conditions for the one who made the analysis', async () => {
    const note = (body: unknown, token = demo, id = A.auroraHeadAndHindReach) => call(`${s.api}/analyses/${id}/note`, { method: 'PATCH', token, body });
    const details = (body: unknown, token = demo) => call(`${s.api}/analyses/${A.auroraHeadAndHindReach}/details`, { method: 'PATCH', token, body });
    assert.equal((await note({ note: 'Slightly short on the right.' })).body.note, 'Slightly short on the right.');
    assert.equal((await note({ note: null })).body.note, null);
    const set = await details({ surface: 'soft', nerveBlock: false, shoeing: null, note: 'After the block' });
    assert.equal(set.status, 200);
    assert.deepEqual([set.body.surface, set.body.nerveBlock, set.body.shoeing, set.body.note, set.body.warmUp], ['soft', false, null, 'After the block', 'warm']);
    const refusals: [() => ReturnType<typeof call>, number, string][] = [
      [() => note({}), 400, 'note'],
      [() => note({ note: 'x'.repeat(501) }), 400, 'note'],
      [() => note({ note: 5 }), 400, 'note'],
      [() => details({}), 400, 'details'],
      [() => details({ surface: 'grass' }), 400, 'surface'],
      [() => details({ nerveBlock: 'yes' }), 400, 'nerveBlock'],
      [() => details({ colour: 'bay' }), 400, 'colour'],
      [() => note({ note: 'mine' }, lena), 403, ''],
      [() => details({ surface: 'hard' }, lena), 403, ''],
      [() => note({ note: 'mine' }, demo, A.cometaNoLegAngles), 403, ''],
      [() => note({ note: 'mine' }, demo, A.dunaLinked), 404, ''],
    ];
    for (const [run, status, field] of refusals) {
      const answer = await run();
      assert.equal(answer.status, status, field);
      if (status === 400) {
        assertErrorBody(answer.body, 'VALIDATION_ERROR');
        assert.ok(answer.body.validationErrors[field], JSON.stringify(answer.body.validationErrors));
      }
    }
    const { admin } = seeded;
    assert.equal((await note({ note: 'Checked by the vet team' }, admin, A.dunaLinked)).status, 200);
  });

  it('records a view and deletes for those allowed to', async () => {
    const viewed = await call(`${s.api}/analyses/${A.auroraSound}/viewed`, { method: 'POST', token: demo });
    assert.equal(viewed.status, 204);
    assert.equal((await call(`${s.api}/analyses/${A.dunaLinked}/viewed`, { method: 'POST', token: demo })).status, 404);
    assert.equal((await call(`${s.api}/analyses/${A.auroraSound}`, { method: 'DELETE', token: lena })).status, 403);
    assert.equal((await call(`${s.api}/analyses/${A.cometaNoLegAngles}`, { method: 'DELETE', token: demo })).status, 403);
    assert.equal((await call(`${s.api}/analyses/${A.auroraSound}`, { method: 'DELETE', token: demo })).status, 200);
    assert.equal((await analysis(A.auroraSound)).status, 404);
    assert.equal((await call(`${s.api}/analyses/${A.auroraSound}`, { method: 'DELETE', token: demo })).status, 404);
    assert.equal((await list()).body.totalCount, 7);
  });

  it('answers a horse\'s analyses and the calendar of the analyses the user sees', async () => {
    const cometa = await call(`${s.api}/horses/${H.cometa}/analyses`, { token: demo });
    assert.deepEqual(cometa.body.map((a: any) => a.analysisId), [A.cometaNoLegAngles]);
    const aurora = (await call(`${s.api}/horses/${H.aurora}/analyses`, { token: demo })).body;
    assert.equal(aurora.length, 5);
    assert.ok(aurora.every((a: any, i: number) => i === 0 || aurora[i - 1].createdAt >= a.createdAt));
    assert.equal((await call(`${s.api}/horses/${H.duna}/analyses`, { token: demo })).status, 404);

    const calendar = async (query: string) => (await call(`${s.api}/analyses/calendar${query}`, { token: demo })).body.data as { date: string; count: number }[];
    const all = await calendar('');
    assert.equal(all.reduce((sum, d) => sum + d.count, 0), 8);
    assert.ok(all.every((d, i) => /^\d{4}-\d{2}-\d{2}$/.test(d.date) && (i === 0 || all[i - 1]!.date < d.date)));
    assert.equal((await calendar(`?days=7&horseId=${H.aurora}`)).reduce((sum, d) => sum + d.count, 0), 2);
    assert.equal((await call(`${s.api}/analyses/calendar?horseId=${H.duna}`, { token: demo })).status, 404);
  });

  it('runs a failed analysis again for the one who made it; a test can make the next run fail with a text of its choice', async () => {
    const retry = (id: string, token = demo) => call(`${s.api}/analyses/${encodeURIComponent(id)}/retry`, { method: 'POST', token });
    const settings = (body?: unknown) => call(`${s.base}/__control/settings`, body === undefined ? {} : { body });
    const settled = async (id: string) => {
      for (const started = Date.now(); Date.now() - started < 5000; await new Promise((r) => setTimeout(r, 50))) {
        const record = (await analysis(id)).body;
        if (record.status !== 'in_queue' && record.status !== 'processing') return record;
      }
      throw new Error(`analysis ${id} still running`);
    };
    const refusals: [string, string, number, string][] = [
      [A.auroraSound, demo, 409, 'ANALYSIS_NOT_FAILED'],
      [A.briskoTimedOut, admin, 403, 'FORBIDDEN'],
      [A.briskoTimedOut, lena, 404, 'NOT_FOUND'],
    ];
    for (const [id, token, status, code] of refusals) {
      const answer = await retry(id, token);
      assert.equal(answer.status, status, id);
      assertErrorBody(answer.body, code);
    }

    const injected = 'E_PASS_SINGLE: only one pass was found in the video.';
    assert.equal((await settings({ nextAnalysisFailure: injected })).body.nextAnalysisFailure, injected);
    const queued = await retry(A.briskoTimedOut);
    assert.equal(queued.status, 200);
    assert.equal(queued.body.status, 'in_queue');
    assert.equal((await analysis(A.briskoTimedOut)).body.errorMessage, null);
    // The failure is taken by the analysis that started.
    assert.equal((await settings()).body.nextAnalysisFailure, null);
    const failed = await settled(A.briskoTimedOut);
    assert.equal(failed.status, 'failed');
    assert.equal(failed.errorMessage, injected);
    const notices = (await call(`${s.api}/notifications`, { token: demo })).body.notifications;
    assert.equal(notices.find((n: any) => n.analysisId === A.briskoTimedOut)?.type, 'analysis_failed');

    assert.equal((await retry(A.briskoTimedOut)).status, 200);
    assert.equal((await call(`${s.api}/analyses/active/check`, { token: demo })).body.hasActive, true);
    const completed = await settled(A.briskoTimedOut);
    assert.equal(completed.status, 'completed');
    assert.equal(completed.errorMessage, null);
    assert.ok(completed.findingLevel);
    assert.equal((await retry(A.briskoTimedOut)).status, 409);
    assert.equal((await settings({ nextAnalysisFailure: '' })).status, 400);
  });
});
