import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, it } from 'node:test';
import { DEFAULT_FIXTURES_DIR } from '../src/fixtures.js';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, signIn, startStandIn, type Running } from './harness.js';

const A = SEED_IDS.analyses;
const COMPLETED = [A.auroraHeadAndHindReach, A.auroraSound, A.auroraPelvis, A.auroraFewSteps, A.briskoLowQuality, A.cometaNoLegAngles];
const FEET = ['rightfront', 'leftfront', 'righthind', 'lefthind'];

// The same check as the result cache makes before it keeps a pose document.
const isPoseOverlay = (v: any) => v?.version === 1 && Array.isArray(v.points) && Array.isArray(v.bodyparts) && Array.isArray(v.colors) && v.width > 0 && v.height > 0;

describe('analysis files and the demo documents', () => {
  let s: Running;
  let demo: string;
  before(async () => {
    s = await startStandIn();
    demo = (await signIn(s.api)).token;
  });
  after(() => s.stop());

  const get = (path: string, init: Parameters<typeof call>[1] = {}) => call(`${s.api}${path}`, { token: demo, ...init });
  const download = async (path: string) => {
    const answer = await get(path);
    assert.equal(answer.status, 200, path);
    return (await call(answer.body.downloadUrl)).body;
  };

  it('serves a pose document of the analysis video, one row per frame of both passes', async () => {
    const pose = await download(`/analyses/${A.auroraHeadAndHindReach}/pose`);
    assert.ok(isPoseOverlay(pose));
    assert.deepEqual([pose.width, pose.height, pose.fps], [320, 180, 30]);
    assert.equal(pose.bodyparts.length, 30);
    assert.equal(pose.colors.length, 30);
    assert.equal(pose.points.length, 120);
    assert.deepEqual(pose.sourceRanges, [[0, 10, 69], [60, 100, 159]]);
    assert.ok(pose.points.every((row: number[]) => row.length === 60));
    // Points leave the picture at the ends of the passes and are marked -1, -1 there.
    const hidden = pose.points.flatMap((row: number[]) => row.filter((v) => v < 0));
    assert.ok(hidden.length > 0 && hidden.every((v: number) => v === -1));
    assert.ok(pose.points.flat().every((v: number) => v === -1 || (v >= 0 && v < 320)));
  });

  it('serves a result document per finished analysis that agrees with the record', async () => {
    for (const id of COMPLETED) {
      const record = (await get(`/analyses/${id}`)).body;
      const doc = await download(`/analyses/${id}/download/result`);
      const what = `${record.horseName} ${record.createdAt}`;
      assert.equal(doc.analysisId, id);
      assert.equal(doc.gait, record.gait, what);
      assert.ok(doc.frameCount > 0 && doc.fps === 30, what);
      assert.equal(doc.passes.length, 2, what);
      for (const p of doc.passes) {
        assert.ok(p.startFrame >= 0 && p.startFrame < p.endFrame && p.endFrame < doc.frameCount, what);
        assert.ok(['left_to_right', 'right_to_left'].includes(p.direction));
      }
      if (doc.chartData) {
        assert.deepEqual(Object.keys(doc.chartData), doc.passes.map((_: unknown, k: number) => String(k)), what);
        for (const [k, pass] of Object.entries<any>(doc.chartData)) {
          const length = doc.passes[Number(k)].endFrame - doc.passes[Number(k)].startFrame + 1;
          for (const series of ['headBobbingY', 'croupBobbingY', 'headWitherAngles', 'angles', 'bodyPartsY', 'backCurve']) {
            assert.ok(pass[series].length > 0 && pass[series].every((row: any) => row.frame >= 0 && row.frame < length), `${what} ${series}`);
          }
        }
      }
      // Steps are counts, the same on the record and in the document, and match the steps found.
      assert.deepEqual(doc.steps, record.steps, what);
      const found = Object.entries<number[][]>(doc.stepPositions);
      const side = (prefix: string) => found.filter(([foot]) => foot.startsWith(prefix)).reduce((n, [, steps]) => n + steps.length, 0);
      assert.deepEqual(doc.steps, { left: side('Left'), right: side('Right') }, what);
      for (const [, steps] of found) for (const [t0, t1, t2] of steps) assert.ok(t0! < t1! && t1! < t2! && t2! < doc.frameCount, what);
      for (const part of Object.values<any[]>(doc.stabilizedBodyPartsData)) assert.equal(part.length, doc.frameCount, what);
      assert.deepEqual(doc.anomalies, record.anomalies, what);
      assert.equal(doc.findingLevel, record.findingLevel, what);
    }
  });

  it('carries the findings each demo analysis was made for, measured from its signals', async () => {
    const measure = await import(pathToFileURL(join(DEFAULT_FIXTURES_DIR, 'analyses', 'measure.mjs')).href);
    const doc = (id: string) => download(`/analyses/${id}/download/result`);
    const cases: { id: string; head?: unknown; pelvis?: unknown; headWither?: string[]; hindSwing?: unknown }[] = [
      { id: A.auroraHeadAndHindReach, head: ['moderate', 'right'], headWither: ['moderate', 'right'], pelvis: ['none', null], hindSwing: ['moderate', 'left'] },
      { id: A.auroraSound, head: ['none', null], headWither: ['none'], pelvis: ['none', null], hindSwing: ['none', null] },
      { id: A.auroraPelvis, head: ['none', null], pelvis: ['severe', 'left'] },
      { id: A.auroraFewSteps, head: null, pelvis: null },
    ];
    for (const c of cases) {
      const d = await doc(c.id);
      const levels = (r: any) => (r ? [r.overall, r.overallSide] : null);
      if ('head' in c) assert.deepEqual(levels(measure.bobbing(d, 'head')), c.head, `${c.id} head`);
      if ('pelvis' in c) assert.deepEqual(levels(measure.bobbing(d, 'pelvis')), c.pelvis, `${c.id} pelvis`);
      if (c.headWither) {
        const hw = measure.headWither(d);
        assert.deepEqual(c.headWither[1] === undefined ? [hw.severity] : [hw.severity, hw.higherSide], c.headWither, `${c.id} head-withers`);
      }
      if (c.hindSwing) {
        const swing = measure.limbSwing(d, 'hind');
        assert.deepEqual([swing.severity, swing.side], c.hindSwing, `${c.id} hind swing`);
      }
    }
    // The sound analysis is drawn from positions only; the pelvis finding has the backend's red
    // joint verdict with the dates it was seen before.
    assert.equal((await doc(A.auroraSound)).chartData, undefined);
    const pelvis = await doc(A.auroraPelvis);
    assert.equal(pelvis.findings.jointVerdict, 'red');
    assert.deepEqual(pelvis.findings.history.joints.map((j: any) => [j.joint, j.metric, j.side]), [['Hock', 'closed', 'left']]);
    assert.ok(pelvis.findings.history.pelvis.every((d: string) => /^\d{4}-\d{2}-\d{2}$/.test(d) && d < new Date().toISOString().slice(0, 10)));
    const noLegs = await doc(A.cometaNoLegAngles);
    assert.equal(noLegs.frontLegAngles, undefined);
    assert.equal(noLegs.rearLegAngles, undefined);
    const quality = (await doc(A.briskoLowQuality)).qualityScores.videoQuality.factors.filter((f: any) => f.impact === 'negative').map((f: any) => f.message);
    assert.deepEqual(quality, ['Video is 30 fps. Record at 60 fps for best results', 'Handheld camera detected. Use a tripod for best accuracy']);
  });

  it('answers the videos with their type and serves them a range at a time', async () => {
    const cases: { id: string; query: string; status: number; videoType?: string }[] = [
      { id: A.auroraHeadAndHindReach, query: '', status: 200, videoType: 'processed' },
      { id: A.auroraHeadAndHindReach, query: '?variant=clean', status: 200, videoType: 'clean' },
      { id: A.briskoLowQuality, query: '', status: 404 },
      { id: A.briskoLowQuality, query: '?variant=clean', status: 404 },
      { id: A.auroraTooDark, query: '', status: 404 },
      { id: A.dunaLinked, query: '', status: 404 },
    ];
    for (const c of cases) {
      const answer = await get(`/analyses/${c.id}/video${c.query}`);
      assert.equal(answer.status, c.status, `${c.id}${c.query}`);
      if (c.videoType) assert.equal(answer.body.videoType, c.videoType);
      else assertErrorBody(answer.body, 'NOT_FOUND');
    }
    const { downloadUrl } = (await get(`/analyses/${A.auroraHeadAndHindReach}/video?variant=clean`)).body;
    const whole = await fetch(downloadUrl);
    assert.equal(whole.headers.get('content-type'), 'video/mp4');
    assert.equal(whole.headers.get('accept-ranges'), 'bytes');
    const bytes = Buffer.from(await whole.arrayBuffer());
    assert.equal(bytes.subarray(4, 8).toString(), 'ftyp');
    const ranges: [string, number, string | null][] = [
      ['bytes=0-99', 206, `bytes 0-99/${bytes.length}`],
      [`bytes=${bytes.length - 10}-`, 206, `bytes ${bytes.length - 10}-${bytes.length - 1}/${bytes.length}`],
      ['bytes=-16', 206, `bytes ${bytes.length - 16}-${bytes.length - 1}/${bytes.length}`],
      [`bytes=${bytes.length}-`, 416, `bytes */${bytes.length}`],
      ['bytes=0-1,5-6', 200, null],
      ['pages=1', 200, null],
    ];
    for (const [range, status, contentRange] of ranges) {
      const r = await fetch(downloadUrl, { headers: { range } });
      assert.equal(r.status, status, range);
      assert.equal(r.headers.get('content-range'), contentRange, range);
      const body = Buffer.from(await r.arrayBuffer());
      if (status === 206) {
        const [, from, to] = /bytes (\d+)-(\d+)/.exec(contentRange!)!;
        assert.deepEqual(body, bytes.subarray(Number(from), Number(to) + 1));
      }
    }
    const head = await fetch(downloadUrl, { method: 'HEAD' });
    assert.equal(head.headers.get('content-length'), String(bytes.length));
  });

  it('answers angle pictures at a "/" address that needs the token, or from the endpoint itself', async () => {
    const json = { accept: 'application/json' };
    const stored = await get(`/analyses/${A.auroraHeadAndHindReach}/angle-image?foot=leftfront&index=1`, { headers: json });
    assert.equal(stored.status, 200);
    assert.equal(stored.body.imageUrl, `/api/analyses/${A.auroraHeadAndHindReach}/angle-images/leftfront/1.png`);
    const withToken = await fetch(`${s.base}${stored.body.imageUrl}`, { headers: { authorization: `Bearer ${demo}` } });
    assert.equal(withToken.status, 200);
    assert.equal(withToken.headers.get('content-type'), 'image/png');
    assert.equal(Buffer.from(await withToken.arrayBuffer()).subarray(1, 4).toString(), 'PNG');
    assert.equal((await fetch(`${s.base}${stored.body.imageUrl}`)).status, 401);

    // A corrected result's pictures have no address of their own: the endpoint sends them.
    const onRequest = await get(`/analyses/${A.auroraSound}/angle-image?foot=righthind&index=0`, { headers: json });
    assert.deepEqual(onRequest.body, {});
    const picture = await fetch(`${s.api}/analyses/${A.auroraSound}/angle-image?foot=righthind&index=0`, { headers: { authorization: `Bearer ${demo}` } });
    assert.equal(picture.headers.get('content-type'), 'image/png');

    const doc = await download(`/analyses/${A.auroraHeadAndHindReach}/download/result`);
    const steps = { rightfront: doc.frontLegAngles.rightFrontFoot, leftfront: doc.frontLegAngles.leftFrontFoot, righthind: doc.rearLegAngles.rightHindFoot, lefthind: doc.rearLegAngles.leftHindFoot };
    for (const foot of FEET) {
      const last = (await get(`/analyses/${A.auroraHeadAndHindReach}/angle-image?foot=${foot}&index=${(steps as any)[foot].length - 1}`, { headers: json })).status;
      assert.equal(last, 200, foot);
    }
    const refusals: [string, number, string][] = [
      [`/analyses/${A.auroraHeadAndHindReach}/angle-image?foot=front&index=0`, 400, 'VALIDATION_ERROR'],
      [`/analyses/${A.auroraHeadAndHindReach}/angle-image?foot=leftfront&index=-1`, 400, 'VALIDATION_ERROR'],
      [`/analyses/${A.auroraHeadAndHindReach}/angle-image?foot=leftfront&index=99`, 404, 'NOT_FOUND'],
      [`/analyses/${A.auroraTooDark}/angle-image?foot=leftfront&index=0`, 404, 'NOT_FOUND'],
      [`/analyses/${A.dunaLinked}/angle-image?foot=leftfront&index=0`, 404, 'NOT_FOUND'],
      [`/analyses/${A.auroraHeadAndHindReach}/angle-images/leftfront/x.png`, 400, 'VALIDATION_ERROR'],
    ];
    for (const [path, status, code] of refusals) {
      const answer = await get(path, { headers: json });
      assert.equal(answer.status, status, path);
      assertErrorBody(answer.body, code);
    }
  });

  it('answers 404 for the files of failed, unfinished, foreign and unknown analyses', async () => {
    const pending = (await call(`${s.base}/__control/analyses`, { body: { horseId: SEED_IDS.horses.aurora, status: 'processing' } })).body.analysis.analysisId;
    for (const id of [A.auroraTooDark, A.briskoTimedOut, pending, A.dunaLinked, 'unknown']) {
      for (const path of ['video', 'video?variant=clean', 'download/result', 'pose']) {
        const answer = await get(`/analyses/${id}/${path}`);
        assert.equal(answer.status, 404, `${id} ${path}`);
        assertErrorBody(answer.body, 'NOT_FOUND');
      }
    }
    assert.equal((await call(`${s.api}/analyses/${A.auroraSound}/pose`)).status, 401);
  });
});
