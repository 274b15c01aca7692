import { afterEach, describe, expect, it, vi } from 'vitest';
import german from '$lib/i18n/dictionaries/de/index';
import { translate } from '$lib/i18n/translation';
import type { Analysis } from '$lib/services/analysis';
import type { Horse } from '$lib/services/horses';
import {
  breedBadgeText,
  horseInEvidence,
  instant,
  lastAnalysis,
  lastAnalysisText,
  usableAnalyses,
} from './home-view';

const horse = (horseId: string, createdAt: string, isShared = false): Horse => ({
  horseId,
  name: horseId.toUpperCase(),
  createdAt,
  isShared,
});
const analysis = (
  analysisId: string,
  horseId: string,
  status: string,
  createdAt = '2026-01-01T10:00:00',
): Analysis => ({
  analysisId,
  horseId,
  status,
  createdAt,
});
const horses = [horse('a', '2024-05-01'), horse('b', '2023-01-01'), horse('s', '2020-01-01', true)];

describe('usable analyses', () => {
  it('only completed and warning count', () => {
    const all = ['completed', 'warning', 'failed', 'processing', 'in_queue', 'pending'].map((status, index) =>
      analysis(`x${index}`, 'a', status),
    );
    expect(usableAnalyses(all).map((a) => a.status)).toEqual(['completed', 'warning']);
  });

  it('the last one is the latest instant, a time without zone read as UTC', () => {
    const usable = [
      analysis('early', 'a', 'completed', '2026-01-01T10:30:00+02:00'),
      analysis('late', 'a', 'completed', '2026-01-01T09:00:00'),
    ];
    expect(lastAnalysis(usable)?.analysisId).toBe('late');
    expect(instant('2026-01-01T09:00:00')).toBe(Date.UTC(2026, 0, 1, 9));
  });
});

describe('backend times', () => {
  const zone = process.env.TZ;
  afterEach(() => {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });

  // A time without a designator would read as local time, which these machines keep at UTC: the
  // reading is checked in zones on either side of it.
  it.each(['America/New_York', 'Asia/Kathmandu', 'Pacific/Kiritimati'])(
    'reads a time without a zone as UTC, and one with a zone in it, where the local zone is %s',
    (local) => {
      process.env.TZ = local;
      expect(instant('2026-01-01T09:00:00')).toBe(Date.UTC(2026, 0, 1, 9));
      expect(instant('2026-01-01T09:00:00+02:00')).toBe(Date.UTC(2026, 0, 1, 7));
      const usable = [
        analysis('early', 'a', 'completed', '2026-01-01T10:30:00+02:00'),
        analysis('late', 'a', 'completed', '2026-01-01T09:00:00'),
      ];
      expect(lastAnalysis(usable)?.analysisId).toBe('late');
    },
  );
});

describe('horse in evidence', () => {
  it.each<[string, Analysis[], string | null, Horse[]?]>([
    [
      'most usable analyses',
      [analysis('1', 'b', 'completed'), analysis('2', 'b', 'warning'), analysis('3', 'a', 'completed')],
      'b',
    ],
    [
      'equal counts: the first listed',
      [analysis('1', 'b', 'completed'), analysis('2', 'a', 'completed')],
      'a',
    ],
    ['all usable analyses on shared horses: the first own horse', [analysis('1', 's', 'completed')], 'a'],
    ['no usable analysis: the oldest own horse', [analysis('1', 'a', 'failed')], 'b'],
    ['no own horse', [], null, [horse('s', '2020-01-01', true)]],
  ])('%s', (_, analyses, expected, list = horses) => {
    expect(horseInEvidence(list, usableAnalyses(analyses))?.horseId ?? null).toBe(expected);
  });
});

describe('last-analysis text', () => {
  const shown = (time: number) =>
    new Intl.DateTimeFormat('en-US', { dateStyle: 'medium', timeStyle: 'short' }).format(time);
  const t = (key: string) =>
    ({
      'home.analyzedOn': 'analyzed on',
      'home.card2.unknownHorse': 'Unknown Horse',
      'home.card2.recently': 'recently',
    })[key] ?? key;

  it.each([
    [
      { horseName: 'Aurora', createdAt: '2026-03-04T15:20:00Z' },
      `Aurora analyzed on ${shown(Date.UTC(2026, 2, 4, 15, 20))}`,
    ],
    [{ horseId: 'a', createdAt: 'bad' }, 'A analyzed on recently'],
    [{ horseId: 'gone' }, 'Unknown Horse analyzed on recently'],
  ])('%j reads %j', (fields, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const formatted = lastAnalysisText({ analysisId: 'x', ...fields }, horses, t, 'en-US');
    expect(formatted).toBe(text);
  });
});

describe('the breed badge', () => {
  const inGerman = (key: string) => translate(german, key);

  it.each([
    ['hanoverian', 'Hannoveraner'],
    ['THOROUGHBRED', 'Englisches Vollblut'],
    ['my own CROSS', 'My own cross'],
  ])('%j reads %j in German', (breed, shown) => {
    expect(breedBadgeText(breed, inGerman)).toBe(shown);
  });
});
