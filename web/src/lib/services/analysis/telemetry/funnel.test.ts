import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

interface Backend {
  bodies: Record<string, unknown>[];
  fail: boolean;
  userId: string | null;
}

const sent = vi.hoisted((): Backend => ({ bodies: [], fail: false, userId: 'user-a' }));

vi.mock('$lib/api/request', () => ({
  apiRequest: vi.fn((path: string, options: { method: string; body: Record<string, unknown> }) => {
    if (path !== '/telemetry/analysis-funnel' || options.method !== 'POST') throw new Error('wrong request');
    if (sent.fail) return Promise.reject(new Error('offline'));
    sent.bodies.push(JSON.parse(JSON.stringify(options.body)) as Record<string, unknown>);
    return Promise.resolve({ received: true });
  }),
}));
vi.mock('$lib/api/device', () => ({
  getDeviceInfo: () => Promise.resolve({ platform: 'desktop-linux', osVersion: '12', appVersion: '1.4.2' }),
}));
vi.mock('$lib/services/auth', () => ({ getCurrentUserId: () => sent.userId }));

import {
  endAnalysisFlow,
  flushAnalysisFlows,
  recordAnalysisQuizResult,
  reportModelFailure,
  setFunnelExternalUi,
  startAnalysisFlow,
  trackAnalysisFunnel,
  type FunnelFlow,
} from '.';
import { deviceModel } from './model-failures';
import { replacePaths } from './paths';

const START = Date.UTC(2026, 2, 1, 9, 0, 0);
const stored = (key: string): unknown => JSON.parse(localStorage.getItem(key) ?? 'null');
const currentFlow = () => stored('pelmora-analysis-flow') as FunnelFlow | null;
const outbox = () => (stored('pelmora-analysis-flow-outbox') ?? []) as FunnelFlow[];
const settle = () => vi.advanceTimersByTimeAsync(0);

beforeEach(() => {
  vi.useFakeTimers({ now: START });
  localStorage.clear();
  sent.bodies = [];
  sent.fail = false;
  sent.userId = 'user-a';
  setFunnelExternalUi(false);
});

afterEach(() => {
  vi.useRealTimers();
});

describe('recording steps', () => {
  it('keeps values as short texts without paths and leaves empty ones out', () => {
    startAnalysisFlow('upload', 'horse-1');
    vi.advanceTimersByTime(1500);
    trackAnalysisFunnel('video_load_failed', {
      error: `Cannot open /home/anna/Stable Videos/Bella trot.MOV: ${'x'.repeat(300)}`,
      kept: true,
      clipS: 12.5,
      empty: '',
      missing: undefined,
      nothing: null,
    });
    const [step] = currentFlow()!.steps;
    expect([step!.step, step!.t]).toEqual(['video_load_failed', 1500]);
    expect(step!.d).toEqual({ error: step!.d!.error, kept: 'true', clipS: '12.5' });
    expect(step!.d!.error).toMatch(/^Cannot open <path>: x+$/);
    expect(step!.d!.error).toHaveLength(200);
    trackAnalysisFunnel('upload_cancelled', { empty: '' });
    expect(currentFlow()!.steps[1]).toEqual({ step: 'upload_cancelled', t: 1500 });
  });

  it('records nothing without a current flow', () => {
    trackAnalysisFunnel('upload_selected', { fileType: 'mp4' });
    expect(currentFlow()).toBeNull();
  });

  it('stops at 25 steps, but still counts a repeated backgrounding', () => {
    startAnalysisFlow('upload', null);
    for (let i = 0; i < 24; i += 1) trackAnalysisFunnel(`step_${i}`);
    trackAnalysisFunnel('app_backgrounded');
    vi.advanceTimersByTime(5000);
    trackAnalysisFunnel('confirmed');
    expect(currentFlow()!.steps).toHaveLength(25);
    expect(currentFlow()!.updatedAt).toBe(START);

    trackAnalysisFunnel('app_backgrounded');
    trackAnalysisFunnel('app_backgrounded');
    expect(currentFlow()!.steps.at(-1)).toEqual({ step: 'app_backgrounded', t: 0, n: 3 });
    expect(currentFlow()!.updatedAt).toBe(START + 5000);
  });

  it('ignores backgrounding while a file dialog is in front', () => {
    startAnalysisFlow('upload', null);
    setFunnelExternalUi(true);
    trackAnalysisFunnel('app_backgrounded');
    setFunnelExternalUi(false);
    trackAnalysisFunnel('upload_selected', { fileType: 'mov' });
    expect(currentFlow()!.steps.map((step) => step.step)).toEqual(['upload_selected']);
  });
});

describe('ending flows', () => {
  it.each([
    { steps: ['confirmed'], ended: false },
    { steps: ['confirmed', 'upload_failed'], ended: true },
    { steps: ['confirmed', 'upload_failed', 'confirmed'], ended: false },
    { steps: ['upload_selected'], ended: true },
  ])('leaving after $steps ends the flow: $ended', ({ steps, ended }) => {
    startAnalysisFlow('upload', null);
    for (const step of steps) trackAnalysisFunnel(step);
    endAnalysisFlow('left');
    expect(currentFlow() === null).toBe(ended);
    expect(outbox().map((flow) => flow.end)).toEqual(ended ? ['left'] : []);
  });

  it('a sent flow records the step "sent" and keeps an end set before', () => {
    startAnalysisFlow('upload', 'horse-1');
    trackAnalysisFunnel('confirmed', { clipS: 9 });
    endAnalysisFlow('sent');
    expect(outbox()[0]!.steps.map((step) => step.step)).toEqual(['confirmed', 'sent']);
    expect(outbox()[0]!.end).toBe('sent');
  });

  it('an eleventh ended flow pushes the oldest out of the outbox', () => {
    for (let i = 0; i < 11; i += 1) {
      startAnalysisFlow(`source-${i}`, null);
      endAnalysisFlow('kept');
    }
    expect(outbox().map((flow) => flow.source)).toEqual([...Array(10).keys()].map((i) => `source-${i + 1}`));
  });

  it('a replaced flow becomes a summary of the next one and is never sent by itself', async () => {
    startAnalysisFlow('upload', null);
    vi.advanceTimersByTime(42_000);
    trackAnalysisFunnel('confirmed');
    vi.advanceTimersByTime(3000);
    startAnalysisFlow('upload', 'horse-2');
    expect(currentFlow()!.earlier).toEqual(['upload: confirmed after 42s']);

    // A flow without steps adds no summary, and at most three are kept, the newest last.
    startAnalysisFlow('upload', null);
    for (const outcome of ['ok', undefined, 'fail']) {
      trackAnalysisFunnel('preanalysis_result', { outcome });
      trackAnalysisFunnel('app_backgrounded');
      startAnalysisFlow('upload', null);
    }
    expect(currentFlow()!.earlier).toEqual([
      'upload: pre-analysis ok after 0s',
      'upload: pre-analysis ? after 0s',
      'upload: pre-analysis fail after 0s',
    ]);
    await flushAnalysisFlows(true);
    expect(sent.bodies).toEqual([]);
  });
});

describe('flushing', () => {
  it('sends a flow left from the last run as closed, and drops one without steps', async () => {
    localStorage.setItem(
      'pelmora-analysis-flow',
      JSON.stringify({
        startedAt: START - 60_000,
        updatedAt: START - 30_000,
        source: 'upload',
        horseId: 'horse-1',
        steps: [{ step: 'upload_selected', t: 30_000, d: { fileType: 'mp4' } }],
        earlier: ['upload: nothing after 0s'],
      }),
    );
    await flushAnalysisFlows(true);
    expect(sent.bodies).toEqual([
      {
        event: 'flow_summaries',
        platform: 'desktop-linux',
        appVersion: '1.4.2',
        osVersion: '12',
        flows: [
          {
            source: 'upload',
            horseId: 'horse-1',
            startedAt: '2026-03-01T08:59:00.000Z',
            end: 'app_closed',
            earlier: ['upload: nothing after 0s'],
            steps: [{ step: 'upload_selected', t: 30_000, d: { fileType: 'mp4' } }],
          },
        ],
      },
    ]);
    expect(Object.keys(sent.bodies[0]!)).toEqual(['event', 'platform', 'appVersion', 'osVersion', 'flows']);
    expect(currentFlow()).toBeNull();
    expect(localStorage.getItem('pelmora-analysis-flow-outbox')).toBeNull();

    startAnalysisFlow('upload', null);
    await flushAnalysisFlows(true);
    expect(currentFlow()).toBeNull();
    expect(sent.bodies).toHaveLength(1);
  });

  it('ends a flow as idle only after fifteen quiet minutes', async () => {
    startAnalysisFlow('upload', null);
    trackAnalysisFunnel('upload_selected');
    vi.advanceTimersByTime(900_000);
    await flushAnalysisFlows();
    expect(currentFlow()).not.toBeNull();
    vi.advanceTimersByTime(1);
    await flushAnalysisFlows();
    expect(sent.bodies.map((body) => (body.flows as FunnelFlow[])[0]!.end)).toEqual(['idle']);
  });

  it('keeps the outbox when sending fails, and flows ended meanwhile for the next flush', async () => {
    startAnalysisFlow('first', null);
    endAnalysisFlow('kept');
    sent.fail = true;
    await flushAnalysisFlows();
    expect(outbox()).toHaveLength(1);

    sent.fail = false;
    const flushing = flushAnalysisFlows();
    startAnalysisFlow('second', null);
    endAnalysisFlow('left');
    await flushAnalysisFlows();
    await flushing;
    expect(sent.bodies).toHaveLength(1);
    expect(outbox().map((flow) => flow.source)).toEqual(['second']);
  });

  it('ignores stored values of the wrong shape', async () => {
    localStorage.setItem('pelmora-analysis-flow', '{"startedAt": "soon"');
    localStorage.setItem('pelmora-analysis-flow-outbox', JSON.stringify([{ source: 1 }, 'x']));
    trackAnalysisFunnel('confirmed');
    await flushAnalysisFlows(true);
    expect(sent.bodies).toEqual([]);
  });
});

describe('quiz results and model failures', () => {
  it('a quiz result waits while another user is signed in and is sent when its user returns', async () => {
    sent.userId = 'user-b';
    recordAnalysisQuizResult('user-a', {
      score: 3,
      total: 7,
      wrong: ['turn', 'orientation', 'environment', 'autoCut'],
      seconds: 41,
    });
    recordAnalysisQuizResult('user-b', { score: 7, total: 7, wrong: [] });
    await settle();
    expect(sent.bodies).toEqual([
      {
        event: 'quiz_result',
        platform: 'desktop-linux',
        appVersion: '1.4.2',
        osVersion: '12',
        quiz: { score: 7, total: 7, wrong: [], testBuild: false },
      },
    ]);
    expect(stored('pelmora-analysis-quiz-outbox')).toHaveLength(1);

    sent.userId = 'user-a';
    await flushAnalysisFlows();
    await settle();
    expect(sent.bodies[1]!.quiz).toEqual({
      score: 3,
      total: 7,
      wrong: ['turn', 'orientation', 'environment', 'autoCut'],
      seconds: 41,
      testBuild: false,
    });
    expect(localStorage.getItem('pelmora-analysis-quiz-outbox')).toBeNull();
  });

  it('keeps the newest five quiz results while they cannot be sent', async () => {
    sent.fail = true;
    for (let score = 1; score <= 6; score += 1)
      recordAnalysisQuizResult('user-a', { score, total: 7, wrong: [] });
    await settle();
    expect((stored('pelmora-analysis-quiz-outbox') as { score: number }[]).map((r) => r.score)).toEqual([
      2, 3, 4, 5, 6,
    ]);
  });

  it('a model failure is sent with its paths replaced, and needs a signed-in user', async () => {
    reportModelFailure({
      stage: 'detector',
      error: 'Failed to read file:///Users/anna/Movies/Bella at the stable.mp4 (cache /var/tmp/pelmora/x1)',
      log: `${'y'.repeat(2500)} done /home/anna/a.webm`,
      video: { durationS: 12 },
    });
    await settle();
    const report = sent.bodies[0]!.modelFailure as Record<string, unknown>;
    expect(Object.keys(report)).toEqual(['stage', 'error', 'log', 'video', 'testBuild']);
    expect(report.error).toBe('Failed to read <path> (cache <path>');
    expect(report.log).toHaveLength(2000);
    expect(report.log).toMatch(/y done <path>$/);
    expect(report.video).toEqual({ durationS: 12 });

    sent.userId = null;
    reportModelFailure({ stage: 'detector', error: 'again' });
    expect(localStorage.getItem('pelmora-model-failure-outbox')).toBeNull();
  });
});

describe('texts that leave the device', () => {
  it.each([
    ['/home/anna/My Videos/clip 1.MOV failed', '<path> failed'],
    ['"/tmp/a b.mp4" and /tmp/c.mkv', '"<path>" and <path>'],
    ['file:///Users/x/v.m4v', '<path>'],
    ['/data/user/0/app/cache/frame_01.jpg: bad', '<path> bad'],
    ['open /a/b.mp4x now', 'open <path> now'],
    ['no path here', 'no path here'],
  ])('%s', (text, expected) => {
    expect(replacePaths(text)).toBe(expected);
  });

  it.each([
    ['Mozilla/5.0 (Linux; Android 13; SM-S918B) AppleWebKit/537.36', 'SM-S918B'],
    ['Mozilla/5.0 (Linux; U; Android 4.0.3; ko-kr; LG-L160L Build/IML74K) AppleWebKit/534.30', 'LG-L160L'],
    ['Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15', 'iPhone'],
    ['Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X) AppleWebKit/605.1.15', 'iPad'],
    ['Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)', undefined],
  ])('the device of %s', (agent, model) => {
    expect(deviceModel(agent)).toBe(model);
  });
});
