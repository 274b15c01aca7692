// How the findings cards turn insight lines into text: parameters resolved in the current
// language, placeholders shown in bold, and supporting lines joined to the line they continue.

import type { InsightArea, InsightLine, InsightParam, Severity } from '$lib/gait/types';
import type { TranslateFn } from '$lib/i18n';

export interface TextPiece {
  text: string;
  bold: boolean;
}

// A placeholder is swapped for this marker before translating, so that the translated sentence
// can be cut where each value goes whatever the language's word order.
const MARK = '\u0000';

const upperFirst = (text: string): string => text.charAt(0).toUpperCase() + text.slice(1);

/** A calendar date (year-month-day) at midday local time, so no time zone moves it to another day. */
export function calendarDate(text: string): Date | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})/.exec(text);
  if (!match) return null;
  return new Date(Number(match[1]), Number(match[2]) - 1, Number(match[3]), 12);
}

export function resolveParam(value: InsightParam, t: TranslateFn, locale: string): string | number {
  if (typeof value !== 'object') return value;
  const list = (items: string[]) => new Intl.ListFormat(locale, { type: 'conjunction' }).format(items);
  if ('keys' in value) return list(value.keys.map((key) => t(key)));
  if ('dates' in value) {
    const format = new Intl.DateTimeFormat(locale, { day: 'numeric', month: 'short' });
    return list(
      value.dates.map((text) => {
        const date = calendarDate(text);
        return date ? format.format(date) : text;
      }),
    );
  }
  return t(value.key);
}

function resolveParams(line: Pick<InsightLine, 'params'>, t: TranslateFn, locale: string) {
  return Object.fromEntries(
    Object.entries(line.params ?? {}).map(([name, value]) => [name, resolveParam(value, t, locale)]),
  );
}

export function plainText(line: Pick<InsightLine, 'key' | 'params'>, t: TranslateFn, locale: string): string {
  return upperFirst(t(line.key, resolveParams(line, t, locale)));
}

/** The sentence cut into plain and bold pieces; a value whose placeholder the text lacks is left out. */
export function richPieces(
  line: Pick<InsightLine, 'key' | 'params'>,
  t: TranslateFn,
  locale: string,
): TextPiece[] {
  const values = resolveParams(line, t, locale);
  const marked = Object.fromEntries(Object.keys(values).map((name) => [name, `${MARK}${name}${MARK}`]));
  const pieces = t(line.key, marked)
    .split(MARK)
    .map((text, index) =>
      index % 2 === 1 && Object.hasOwn(values, text)
        ? { text: String(values[text]), bold: true }
        : { text, bold: false },
    )
    .filter((piece) => piece.text !== '');
  if (pieces[0]) pieces[0] = { ...pieces[0], text: upperFirst(pieces[0].text) };
  return pieces;
}

/** Lines grouped into rows: a detail line joins the row before it, when there is one. */
export function groupLines(lines: readonly InsightLine[]): InsightLine[][] {
  const groups: InsightLine[][] = [];
  for (const line of lines) {
    const last = groups.at(-1);
    if (line.detail && last) last.push(line);
    else groups.push([line]);
  }
  return groups;
}

export type MarkerColour = 'grey' | 'red' | 'orange' | 'green';

function severityColour(severity: Severity | undefined): MarkerColour {
  if (severity === 'severe') return 'red';
  if (severity === 'moderate' || severity === 'mild') return 'orange';
  return 'green';
}

export function areaMarker(area: Pick<InsightArea, 'neutral' | 'severity'>): MarkerColour {
  return area.neutral ? 'grey' : severityColour(area.severity);
}

/** Null: an empty space the width of a dot. */
export function lineMarker(line: Pick<InsightLine, 'neutral' | 'severity'>): MarkerColour | null {
  if (line.neutral) return 'grey';
  return line.severity ? severityColour(line.severity) : null;
}

export const MARKER_CLASS: Record<MarkerColour, string> = {
  grey: 'bg-muted-foreground/50',
  red: 'bg-red-500',
  orange: 'bg-orange-500',
  green: 'bg-green-500',
};
