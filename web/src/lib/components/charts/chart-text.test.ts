import { afterEach, describe, expect, it, vi } from 'vitest';
import type { InsightLine } from '$lib/gait/types';
import {
  calendarDate,
  groupLines,
  lineMarker,
  areaMarker,
  plainText,
  resolveParam,
  richPieces,
} from './chart-text';

const TEXTS: Record<string, string> = {
  walk: '{name} lifts the head over {leg}.',
  noLeg: '{name} moves evenly.',
  leg: 'the left front leg',
  hind: 'the hind legs',
  seen: 'already seen on {dates}',
};
const t = (key: string, params?: Record<string, unknown>) =>
  (TEXTS[key] ?? key).replace(/\{(\w+)\}/g, (whole, name: string) =>
    params && name in params ? String(params[name]) : whole,
  );

describe('findings text', () => {
  it('puts each value in bold where its placeholder stands, and upper-cases the first letter', () => {
    const pieces = richPieces({ key: 'walk', params: { name: 'aurora', leg: { key: 'leg' } } }, t, 'en-US');
    expect(pieces).toEqual([
      { text: 'Aurora', bold: true },
      { text: ' lifts the head over ', bold: false },
      { text: 'the left front leg', bold: true },
      { text: '.', bold: false },
    ]);
  });

  it('shows no bold piece for a value whose placeholder the text lacks', () => {
    const pieces = richPieces({ key: 'noLeg', params: { name: 'Duna', leg: 'x' } }, t, 'en-US');
    expect(pieces.filter((piece) => piece.bold).map((piece) => piece.text)).toEqual(['Duna']);
  });

  it('keeps a value that looks like markup as plain text', () => {
    const pieces = richPieces({ key: 'noLeg', params: { name: '<b>x</b>' } }, t, 'en-US');
    expect(pieces[0]).toEqual({ text: '<b>x</b>', bold: true });
  });

  it.each([
    [{ keys: ['leg', 'hind'] }, 'en-US', 'the left front leg and the hind legs'],
    [{ keys: ['leg', 'hind'] }, 'de-DE', 'the left front leg und the hind legs'],
    [{ dates: ['2025-03-29', '2025-04-02'] }, 'en-US', 'Mar 29 and Apr 2'],
    [{ key: 'hind' }, 'en-US', 'the hind legs'],
    [7, 'en-US', 7],
  ])('resolves %j in %s', (value, locale, expected) => {
    expect(resolveParam(value, t, locale)).toBe(expected);
  });

  describe('west of UTC', () => {
    afterEach(() => vi.unstubAllEnvs());
    it('keeps a calendar date on its day', () => {
      vi.stubEnv('TZ', 'America/Los_Angeles');
      const date = calendarDate('2025-03-29')!;
      expect([date.getDate(), date.getMonth()]).toEqual([29, 2]);
      expect(plainText({ key: 'seen', params: { dates: { dates: ['2025-03-29'] } } }, t, 'en-GB')).toBe(
        'Already seen on 29 Mar',
      );
    });
  });

  it('groups detail lines with the line before them; a leading detail starts its own row', () => {
    const line = (key: string, detail = false): InsightLine => ({ key, detail });
    const rows = groupLines([line('a', true), line('b', true), line('c', true), line('d'), line('e', true)]);
    expect(rows.map((row) => row.map((item) => item.key).join(''))).toEqual(['abc', 'de']);
  });

  it.each([
    [{ neutral: true, severity: 'severe' as const }, 'grey', 'grey'],
    [{ severity: 'severe' as const }, 'red', 'red'],
    [{ severity: 'mild' as const }, 'orange', 'orange'],
    [{ severity: 'moderate' as const }, 'orange', 'orange'],
    [{ severity: 'none' as const }, 'green', 'green'],
    [{}, 'green', null],
  ])('marks %j as %s in the summary and %s in a section', (item, summary, section) => {
    expect(areaMarker(item as never)).toBe(summary);
    expect(lineMarker(item)).toBe(section);
  });
});
