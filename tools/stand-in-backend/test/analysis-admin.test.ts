import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, seededStandIn } from './harness.js';

const A = SEED_IDS.analyses;
const H = SEED_IDS.horses;
const JPEG = Buffer.from([0xff, 0xd8, 0xff, 0xe0, 0, 0x10]).toString('base64');
const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

describe('administration of analyses', () => {
  const seeded = seededStandIn();
  const api = (path: string, init: Parameters<typeof call>[1] = {}) => call(`${seeded.s.api}${path}`, { token: seeded.admin, ...init });
  const poseBody = (fields: Record<string, unknown> = {}) => ({
    target: 'private',
    pose: { version: 1, width: 320, height: 180, bodyparts: [], colors: [], points: [[1, 2]] },
    editedRows: [0, 3],
    checkedRows: [],
    notVisible: {},
    frames: [],
    forTraining: false,
    ...fields,
  });

  it('refuses every administration call to a user without the role, with the error body', async () => {
    const calls: [string, string, unknown?][] = [
      ['GET', `/analyses/${A.auroraSound}/admin-info`],
      ['PUT', `/analyses/${A.auroraSound}/result/revision`, {}],
      ['POST', `/analyses/${A.auroraSound}/result/revision/restore`],
      ['POST', `/analyses/${A.auroraSound}/reanalyze?target=admin`],
      ['POST', `/analyses/${A.auroraSound}/send-to-user`],
      ['POST', '/analyses/manage/move', { analysisIds: [A.auroraSound], horseId: H.brisko }],
      ['POST', '/horses/manage/search', { search: 'a' }],
      ['POST', `/analyses/${A.auroraSound}/pose-corrections`, poseBody()],
    ];
    for (const [method, path, body] of calls) {
      const answer = await api(path, { method, body, token: seeded.demo });
      assert.equal(answer.status, 403, `${method} ${path}`);
      assertErrorBody(answer.body, 'FORBIDDEN');
    }
  });

  it('replaces the result with a revision, schedules the notice and restores the original', async () => {
    const before = (await api(`/analyses/${A.auroraSound}/admin-info`)).body;
    assert.deepEqual([before.resultVersion, before.edited, before.noticeDueAt, before.sourceAnalysisId], [2, false, null, null]);
    assert.equal(before.owner.email, 'demo@pelmora.test');
    assert.deepEqual(before.ownerHorses.map((h: any) => h.name).sort(), ['Aurora', 'Brisko']);
    assert.ok(before.horseAnalyses.some((a: any) => a.analysisId === A.auroraPelvis));

    const array = await api(`/analyses/${A.auroraSound}/result/revision`, { method: 'PUT', body: [1, 2] });
    assert.equal(array.status, 400);
    assertErrorBody(array.body, 'BAD_REQUEST');

    assert.equal((await api(`/analyses/${A.auroraSound}/result/revision`, { method: 'PUT', body: { gait: 'trot', revised: true } })).status, 200);
    const edited = (await api(`/analyses/${A.auroraSound}/admin-info`)).body;
    assert.equal(edited.resultVersion, 3);
    assert.equal(edited.edited, true);
    const delay = Date.parse(edited.noticeDueAt) - Date.now();
    assert.ok(delay > 14 * 60_000 && delay <= 15 * 60_000);
    const url = (await api(`/analyses/${A.auroraSound}/download/result`)).body.downloadUrl;
    assert.equal((await call(url)).body.revised, true);

    assert.equal((await api(`/analyses/${A.auroraSound}/result/revision/restore`, { method: 'POST' })).status, 200);
    const restored = (await api(`/analyses/${A.auroraSound}/admin-info`)).body;
    assert.deepEqual([restored.edited, restored.noticeDueAt], [false, edited.noticeDueAt]);
    const again = await api(`/analyses/${A.auroraSound}/result/revision/restore`, { method: 'POST' });
    assert.equal(again.status, 409);
  });

  it('reanalyses privately on the test horse and sends the finished copy to the user', async () => {
    const noVideo = await api(`/analyses/${A.briskoLowQuality}/reanalyze?target=admin`, { method: 'POST' });
    assert.equal(noVideo.status, 409);
    assertErrorBody(noVideo.body, 'ORIGINAL_VIDEO_NOT_FOUND');

    const { analysisId } = (await api(`/analyses/${A.auroraSound}/reanalyze?target=admin`, { method: 'POST' })).body;
    const copy = (await api(`/analyses/${analysisId}`)).body;
    assert.equal(copy.horseName, 'Test Horse');
    assert.equal((await call(`${seeded.s.api}/analyses/${analysisId}`, { token: seeded.demo })).status, 404);
    const early = await api(`/analyses/${analysisId}/send-to-user`, { method: 'POST' });
    assert.equal(early.status, 409);
    assertErrorBody(early.body, 'ANALYSIS_NOT_COMPLETED');

    await wait(600);
    const info = (await api(`/analyses/${analysisId}/admin-info`)).body;
    assert.equal(info.sourceAnalysisId, A.auroraSound);
    const listed = (await api(`/analyses/${A.auroraSound}/admin-info`)).body.reanalyses;
    assert.deepEqual(listed.map((r: any) => [r.analysisId, r.status]), [[analysisId, 'completed']]);
    assert.deepEqual((await api(`/analyses/${analysisId}/send-to-user`, { method: 'POST' })).body, { notified: true, analysisId: A.auroraSound });
    assert.equal((await api(`/analyses/${A.auroraSound}`)).body.resultVersion, 3);
  });

  it('moves analyses to a horse of another user and names every skipped one', async () => {
    const { analysisId: privateCopy } = (await api(`/analyses/${A.auroraSound}/reanalyze?target=admin`, { method: 'POST' })).body;
    const answer = (await api('/analyses/manage/move', { body: { analysisIds: [A.auroraFewSteps, 'gone', privateCopy, A.cometaNoLegAngles], horseId: H.cometa } })).body;
    assert.deepEqual(answer.moved, [A.auroraFewSteps]);
    assert.deepEqual(answer.skipped.map((s: any) => s.reason), ['not_found', 'private_reanalysis', 'already_there']);
    assert.ok(Date.parse(answer.noticeDueAt) > Date.now());
    assert.equal((await call(`${seeded.s.api}/analyses/${A.auroraFewSteps}`, { token: seeded.lena })).body.horseName, 'Cometa');
    const running = (await api('/analyses/manage/move', { body: { analysisIds: [privateCopy], horseId: H.brisko } })).body;
    assert.deepEqual(running.skipped.map((s: any) => s.reason), ['private_reanalysis']);
    assert.equal(running.noticeDueAt, null);
  });

  it('finds horses by name, owner name, e-mail, id, or all of one owner', async () => {
    const names = async (body: unknown) => (await api('/horses/manage/search', { body })).body.items.map((h: any) => h.name);
    assert.deepEqual(await names({ search: 'bris' }), ['Brisko']);
    assert.deepEqual(await names({ search: 'lena@' }), ['Cometa', 'Duna', 'Eolo']);
    assert.deepEqual(await names({ search: H.aurora }), ['Aurora']);
    assert.deepEqual(await names({ ownerId: SEED_IDS.users.demo }), ['Aurora', 'Brisko']);
    const item = (await api('/horses/manage/search', { body: { search: 'Brisko' } })).body.items[0];
    assert.deepEqual(Object.keys(item).sort(), ['analysisCount', 'breed', 'horseId', 'name', 'owner']);
    assert.equal(item.analysisCount, 2);
    assert.equal((await api('/horses/manage/search', { body: {} })).status, 400);
  });

  it('checks the corrected points before starting their recomputation', async () => {
    const path = `/analyses/${A.auroraSound}/pose-corrections`;
    const refused: [string, Record<string, unknown>][] = [
      ['target', { target: 'everyone' }],
      ['pose', { pose: { version: 2, points: [] } }],
      ['editedRows', { editedRows: [3, 1] }],
      ['checkedRows', { checkedRows: [2, 2] }],
      ['frames', { frames: Array.from({ length: 401 }, (_, row) => ({ row, jpeg: JPEG })) }],
      ['frames', { frames: [{ row: 0, jpeg: Buffer.from('not a picture').toString('base64') }] }],
    ];
    for (const [field, change] of refused) {
      const answer = await api(path, { body: poseBody(change) });
      assert.equal(answer.status, 400, field);
      assert.ok(field in answer.body.validationErrors, field);
    }
    const saved = (await api(path, { body: poseBody({ target: 'user', forTraining: true, checkedRows: [0], frames: [{ row: 0, jpeg: JPEG }] }) })).body;
    assert.equal(saved.sendToUser, true);
    assert.equal(saved.trainingFrames, 1);
    assert.equal((await api(`/analyses/${saved.analysisId}/admin-info`)).body.sourceAnalysisId, A.auroraSound);
  });

  it('lets an administrator correct gait, direction and date, and read any horse', async () => {
    const body = { gait: 'walk', direction: 'right_to_left', createdAt: '2026-03-01T10:15:00Z' };
    const changed = (await api(`/analyses/${A.auroraSound}/details`, { method: 'PATCH', body })).body;
    assert.deepEqual([changed.gait, changed.direction, changed.createdAt], ['walk', 'right_to_left', '2026-03-01T10:15:00.000Z']);
    const byOwner = await call(`${seeded.s.api}/analyses/${A.auroraSound}/details`, { method: 'PATCH', body: { gait: 'trot' }, token: seeded.demo });
    assert.equal(byOwner.status, 400);
    assert.equal((await api(`/horses/${H.cometa}`)).body.name, 'Cometa');
  });
});
