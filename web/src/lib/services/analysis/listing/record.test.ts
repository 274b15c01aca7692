import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { analysesHarness, type AnalysesHarness } from './testing';
import type { Analysis } from './types';

let h: AnalysesHarness;
const record = (analysisId: string, fields: Partial<Analysis> = {}): Analysis => ({
  analysisId,
  horseId: 'h1',
  horseName: 'Aurora',
  status: 'completed',
  ...fields,
});

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  h = await analysesHarness();
});
afterEach(() => {
  vi.useRealTimers();
  h.device.dispose();
});

describe('getAnalysis', () => {
  it('keeps what it reads as the offline copy and answers from the cache the second time', async () => {
    h.setBackend(() => ({ body: record('a1', { note: 'fresh' }) }));
    await expect(h.s.getAnalysis('a1')).resolves.toMatchObject({ note: 'fresh' });
    await h.s.getAnalysis('a1');
    expect(h.calls).toEqual(['GET /analyses/a1']);
    await expect(h.s.offlineDb.getById('analyses', 'a1')).resolves.toMatchObject({ note: 'fresh' });
  });

  it.each([403, 404])('drops the copies of an analysis answered with %i and fails', async (status) => {
    await h.s.offlineDb.upsert('analyses', 'a1', record('a1'));
    h.setBackend(() => ({ status, body: { message: 'gone' } }));
    await expect(h.s.getAnalysis('a1')).rejects.toMatchObject({ status });
    await expect(h.s.offlineDb.getById('analyses', 'a1')).resolves.toBeNull();
  });

  it('falls back to the offline copy when the backend fails otherwise, and offline', async () => {
    await h.s.offlineDb.upsert('analyses', 'a1', record('a1', { note: 'kept' }));
    h.setBackend(() => ({ status: 500, body: { message: 'down' } }));
    await expect(h.s.getAnalysis('a1', false)).resolves.toMatchObject({ note: 'kept' });
    await expect(h.s.getAnalysis('a2', false)).rejects.toThrow('Analysis not found in offline database');
    h.s.connectivity.isOnline = false;
    h.calls.length = 0;
    await expect(h.s.getAnalysis('a1')).resolves.toMatchObject({ note: 'kept' });
    expect(h.calls).toEqual([]);
  });

  it('writes nothing when the account changed while the request ran', async () => {
    h.setBackend(() => {
      h.s.beginAccountSwitch();
      h.s.completeAccountSwitch();
      return { body: record('a1') };
    });
    await expect(h.s.getAnalysis('a1', false)).rejects.toMatchObject({ code: 'ACCOUNT_CHANGED' });
    await expect(h.s.offlineDb.getById('analyses', 'a1')).resolves.toBeNull();
  });
});

describe('changes of one analysis', () => {
  it('keeps an id in one encoded path segment in every call', async () => {
    h.setBackend(() => ({ body: {} }));
    const id = '../../users/me';
    await h.s.getAnalysis(id, false);
    await h.s.updateAnalysisNote(id, 'x');
    await h.s.markAnalysisViewed(id);
    await h.s.getAnalysisProgress(id);
    const encoded = '/analyses/..%2F..%2Fusers%2Fme';
    expect(h.calls).toEqual([
      `GET ${encoded}`,
      `PATCH ${encoded}/note`,
      `POST ${encoded}/viewed`,
      `GET ${encoded}/progress`,
    ]);
  });

  it('merges a changed note and details into the offline copy and drops the cached answers', async () => {
    const signals: boolean[] = [];
    const { onResourceInvalidation } = await import('$lib/utils/change-signals.svelte');
    onResourceInvalidation((signal) => signals.push(signal.revalidate));
    h.setBackend((request) => ({ body: request.method === 'GET' ? record('a1') : { ok: true } }));
    await h.s.getAnalysis('a1');
    await expect(h.s.updateAnalysisNote('a1', 'sore left fore')).resolves.toEqual({ ok: true });
    await h.s.updateAnalysisDetails('a1', { surface: 'hard', nerveBlock: null });
    await expect(h.s.offlineDb.getById('analyses', 'a1')).resolves.toMatchObject({
      note: 'sore left fore',
      surface: 'hard',
      nerveBlock: null,
    });
    expect(h.calls.slice(1, 3)).toEqual(['PATCH /analyses/a1/note', 'PATCH /analyses/a1/details']);
    expect(h.device.requests[1]?.body).toBe('{"surface":"hard","nerveBlock":null}');
    await h.s.getAnalysis('a1');
    expect(h.calls.at(-1)).toBe('GET /analyses/a1');
    expect(signals).toEqual([false, false]);
  });

  it('deletes: learns the horse, drops the list, detail, horse and calendar caches and the copy', async () => {
    h.setBackend((request) => ({
      body: request.method === 'DELETE' ? { message: 'Analysis deleted.' } : record('a1', { horseId: 'h7' }),
    }));
    await h.s.advancedCache.set('horse-analyses-h7', ['x']);
    await h.s.advancedCache.set('analyses-calendar-h7-30', ['x'], { tags: ['calendar'] });
    await h.s.advancedCache.set('horse-analyses-h8', ['kept']);
    await expect(h.s.deleteAnalysis('a1')).resolves.toEqual({ message: 'Analysis deleted.' });
    expect(h.calls).toEqual(['GET /analyses/a1', 'DELETE /analyses/a1']);
    await expect(h.s.advancedCache.get('horse-analyses-h7')).resolves.toBeNull();
    await expect(h.s.advancedCache.get('analyses-calendar-h7-30')).resolves.toBeNull();
    await expect(h.s.advancedCache.get('horse-analyses-h8')).resolves.toEqual(['kept']);
    await expect(h.s.offlineDb.getById('analyses', 'a1')).resolves.toBeNull();
  });
});

describe('getAnalysesCalendar', () => {
  it.each([
    [{}, '/analyses/calendar', 'analyses-calendar-365'],
    [{ days: 30 }, '/analyses/calendar?days=30', 'analyses-calendar-30'],
    [{ horseId: 'h 1', days: 7 }, '/analyses/calendar?days=7&horseId=h+1', 'analyses-calendar-h 1-7'],
  ])('%o asks %s and caches under %s', async (options, path, key) => {
    h.setBackend(() => ({ body: { data: [{ date: '2024-05-01', count: 2 }] } }));
    await h.s.getAnalysesCalendar(options);
    await h.s.getAnalysesCalendar(options);
    expect(h.calls).toEqual([`GET ${path}`]);
    await h.s.advancedCache.clear('calendar');
    await expect(h.s.advancedCache.get(key)).resolves.toBeNull();
  });
});
