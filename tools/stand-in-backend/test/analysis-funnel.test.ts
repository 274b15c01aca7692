import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { assertErrorBody, call, signIn, startStandIn, type Running } from './harness.js';

const device = { platform: 'desktop-linux', appVersion: '1.4.2', osVersion: '12' };
const flow = {
  source: 'upload',
  horseId: null,
  startedAt: '2026-03-01T08:59:00.000Z',
  end: 'app_closed',
  earlier: ['upload: confirmed after 42s'],
  steps: [
    { step: 'upload_selected', t: 1200, d: { fileType: 'mp4' } },
    { step: 'app_backgrounded', t: 3000, n: 2 },
  ],
};
const quiz = { score: 3, total: 7, wrong: ['turn', 'orientation', 'environment', 'autoCut'], seconds: 41, testBuild: false };
const modelFailure = { stage: 'detector', error: 'Failed to read <path>', log: 'tail', video: { s: 3 }, testBuild: false };

describe('analysis-funnel telemetry', () => {
  let s: Running;
  let token: string;
  before(async () => {
    s = await startStandIn();
    token = (await signIn(s.api)).token;
  });
  after(() => s.stop());

  const post = (body: unknown) => call(`${s.api}/telemetry/analysis-funnel`, { token, body });

  it('takes each event in the shape the application sends', async () => {
    for (const body of [
      { event: 'flow_summaries', ...device, flows: [flow, { ...flow, horseId: 'h1', earlier: undefined, end: 'sent' }] },
      { event: 'flow_summaries', flows: [] },
      { event: 'quiz_result', ...device, quiz },
      { event: 'quiz_result', ...device, quiz: { score: 7, total: 7, wrong: [], testBuild: false } },
      { event: 'model_failure', ...device, modelFailure },
    ]) {
      const answer = await post(body);
      assert.equal(answer.status, 202, JSON.stringify(body));
      assert.deepEqual(answer.body, { received: true });
    }
  });

  it('refuses what the application never sends', async () => {
    const cases: [string, unknown, string][] = [
      ['a start time in milliseconds', { event: 'flow_summaries', flows: [{ ...flow, startedAt: 1772355540000 }] }, 'flows[0]'],
      ['an empty step value', { event: 'flow_summaries', flows: [{ ...flow, steps: [{ step: 'x', t: 1, d: { a: '' } }] }] }, 'flows[0]'],
      ['a step value too long', { event: 'flow_summaries', flows: [{ ...flow, steps: [{ step: 'x', t: 1, d: { a: 'x'.repeat(201) } }] }] }, 'flows[0]'],
      ['26 steps', { event: 'flow_summaries', flows: [{ ...flow, steps: Array(26).fill({ step: 'x', t: 1 }) }] }, 'flows[0]'],
      ['eleven flows', { event: 'flow_summaries', flows: Array(11).fill(flow) }, 'flows'],
      ['a score above the total', { event: 'quiz_result', quiz: { ...quiz, score: 8 } }, 'quiz'],
      ['a quiz without testBuild', { event: 'quiz_result', quiz: { ...quiz, testBuild: undefined } }, 'quiz'],
      ['a failure naming its user', { event: 'model_failure', modelFailure: { ...modelFailure, userId: 'u1' } }, 'modelFailure'],
      ['an overlong error', { event: 'model_failure', modelFailure: { ...modelFailure, error: 'e'.repeat(801) } }, 'modelFailure'],
      ['a numeric platform', { event: 'flow_summaries', platform: 3, flows: [] }, 'platform'],
    ];
    for (const [name, body, field] of cases) {
      const answer = await post(body);
      assert.equal(answer.status, 400, name);
      assertErrorBody(answer.body, 'VALIDATION_ERROR');
      assert.ok(answer.body.validationErrors[field], `${name}: ${JSON.stringify(answer.body.validationErrors)}`);
    }
  });
});
