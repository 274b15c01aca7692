// Date labels of the compared analyses and the leg codes of their horse diagrams.

import type { Insights } from '$lib/gait/insights';
import { worstSeverity } from '$lib/gait/levels';
import type { Pair, Severity, Side } from '$lib/gait/types';
import { parseBackendInstant } from '$lib/utils/backend-dates';

const dayOf = (date: Date) => `${date.getFullYear()}-${date.getMonth()}-${date.getDate()}`;
const time = (date: Date, locale: string) =>
  new Intl.DateTimeFormat(locale, { hour: '2-digit', minute: '2-digit', hourCycle: 'h23' }).format(date);

/** Day and short month; with the time when another of the dates falls on the same calendar day. */
export function shortDateLabel(date: string, all: readonly string[], locale: string): string {
  const instant = parseBackendInstant(date);
  if (!instant) return '';
  const label = new Intl.DateTimeFormat(locale, { day: 'numeric', month: 'short' }).format(instant);
  const shared = all.some((other) => {
    if (other === date) return false;
    const moment = parseBackendInstant(other);
    return moment !== null && dayOf(moment) === dayOf(instant);
  });
  return shared ? `${label} ${time(instant, locale)}` : label;
}

/** Medium date, a space and the time. */
export function fullDateLabel(date: string, locale: string): string {
  const instant = parseBackendInstant(date);
  if (!instant) return '';
  return `${new Intl.DateTimeFormat(locale, { dateStyle: 'medium' }).format(instant)} ${time(instant, locale)}`;
}

const DIAGRAM_CODES: Record<Severity, number> = { none: 1, severe: 2, moderate: 3, mild: 4 };

/**
 * The diagram code of one leg: the worst of the pair's head finding when it points to this side
 * and the pair's reach finding.
 */
export function legLevelCode(findings: Insights['findings'], side: Side, pair: Pair): number {
  const head = findings.head[pair];
  const reach = findings.reach[pair];
  return DIAGRAM_CODES[
    worstSeverity(head.side === side ? head.severity : null, reach ? reach.severity : null)
  ];
}
