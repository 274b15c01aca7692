import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeAnswer } from '$lib/native/testing/fake-native';
import { analysesHarness, type AnalysesHarness } from '../listing/testing';

let h: AnalysesHarness;
let answers: FakeAnswer[];

beforeEach(async () => {
  h = await analysesHarness();
  answers = [];
  // Each call takes the next scripted answer; the last one repeats.
  h.setBackend(() => (answers.length > 1 ? answers.shift()! : answers[0]!));
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] });
});
afterEach(() => {
  vi.useRealTimers();
  h.device.dispose();
});

const progress = (status: string, value: number): FakeAnswer => ({
  body: { status, progress: value, progressMessage: 'Tracking', estimatedSecondsRemaining: 30 },
});

describe('pollAnalysisProgress', () => {
  const follow = () => {
    const events: unknown[][] = [];
    const stop = h.s.pollAnalysisProgress(
      'a1',
      (answer, percent) => events.push(['progress', answer.status, percent]),
      (answer) => events.push(['done', answer.status]),
      (message) => events.push(['error', message]),
    );
    return { events, stop };
  };

  it('reports every failed poll, goes on every 4 s and ends at completion with 100', async () => {
    answers = [
      { status: 503, body: { message: 'Busy' } },
      { status: 503 },
      progress('processing', 40),
      progress('completed', 97),
    ];
    const { events } = follow();
    await vi.advanceTimersByTimeAsync(0);
    expect(events).toEqual([['error', 'Busy']]);
    await vi.advanceTimersByTimeAsync(3999);
    expect(h.calls).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1 + 4000 + 4000);
    expect(events).toEqual([
      ['error', 'Busy'],
      ['error', 'failed'],
      ['progress', 'processing', 40],
      ['progress', 'completed', 97],
      ['progress', 'completed', 100],
      ['done', 'completed'],
    ]);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(h.calls).toHaveLength(4);
  });

  it('ends a failed analysis at 0 percent', async () => {
    answers = [progress('failed', 55)];
    const { events } = follow();
    await vi.advanceTimersByTimeAsync(0);
    expect(events).toEqual([
      ['progress', 'failed', 55],
      ['progress', 'failed', 0],
      ['done', 'failed'],
    ]);
  });

  it('gives up after 15 minutes, and the stop function drops an answer still on its way', async () => {
    answers = [progress('processing', 10)];
    const { events } = follow();
    await vi.advanceTimersByTimeAsync(900_000 + 4000);
    expect(events.at(-1)).toEqual(['error', 'Analysis timeout: Exceeded 15 minutes']);
    const polls = h.calls.length;
    await vi.advanceTimersByTimeAsync(60_000);
    expect(h.calls).toHaveLength(polls);

    const late = follow();
    late.stop();
    await vi.advanceTimersByTimeAsync(10_000);
    expect(late.events).toEqual([]);
  });
});

describe('analysisStatusPoller', () => {
  const active = (
    hasActive: boolean,
    recentlyCompletedId?: string,
    recentlyCompletedStatus?: string,
  ): FakeAnswer => ({
    body: { hasActive, recentlyCompletedId, recentlyCompletedStatus },
  });

  it('reports a completion it has not seen once, unless syncState took it first', async () => {
    answers = [active(false, 'a9', 'completed')];
    const seen: unknown[] = [];
    h.s.analysisStatusPoller.subscribe((event) => seen.push(event));
    await vi.advanceTimersByTimeAsync(0);
    expect(seen).toEqual([{ isActive: false, completedAnalysisId: 'a9', completedStatus: 'completed' }]);
    expect(h.s.analysisStatusPoller.getStatus()).toMatchObject({ isPolling: false, subscriberCount: 1 });
    await h.s.analysisStatusPoller.forceCheckActiveAnalyses();
    expect(seen).toHaveLength(1);

    const fresh = new h.s.AnalysisStatusPoller();
    await fresh.syncState();
    const quiet: unknown[] = [];
    fresh.subscribe((event) => quiet.push(event));
    await vi.advanceTimersByTimeAsync(30_000);
    expect(quiet).toEqual([]);
  });

  it('polls every interval while something runs, tells every subscriber and stops when it ends', async () => {
    answers = [active(true), active(true), active(false, 'a1', 'failed')];
    const poller = new h.s.AnalysisStatusPoller();
    const seen: unknown[] = [];
    poller.subscribe(() => {
      throw new Error('broken subscriber');
    });
    poller.subscribe((event) => seen.push(event));
    await vi.advanceTimersByTimeAsync(0);
    expect(seen).toEqual([{ isActive: true }]);
    expect(poller.getStatus()).toEqual({
      isPolling: true,
      hasActiveAnalyses: true,
      subscriberCount: 2,
      pollInterval: 10_000,
    });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(seen).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(seen).toEqual([
      { isActive: true },
      { isActive: false, completedAnalysisId: 'a1', completedStatus: 'failed' },
    ]);
    expect(poller.getStatus().isPolling).toBe(false);
    expect(console.error).toHaveBeenCalledWith('Error in status change callback', expect.any(Error));
  });

  it('counts a failed check as nothing active without changing its state, and stops with its last subscriber', async () => {
    answers = [active(true)];
    const poller = new h.s.AnalysisStatusPoller();
    const unsubscribe = poller.subscribe(() => {});
    await vi.advanceTimersByTimeAsync(0);
    answers = [{ status: 500 }];
    await expect(poller.checkForActiveAnalyses()).resolves.toBe(false);
    expect(poller.getStatus()).toMatchObject({ isPolling: true, hasActiveAnalyses: true });
    poller.setInterval(2000);
    await vi.advanceTimersByTimeAsync(2000);
    const calls = h.calls.length;
    unsubscribe();
    await vi.advanceTimersByTimeAsync(20_000);
    expect(h.calls).toHaveLength(calls);
    expect(poller.getStatus()).toMatchObject({ isPolling: false, subscriberCount: 0, pollInterval: 2000 });
  });
});
