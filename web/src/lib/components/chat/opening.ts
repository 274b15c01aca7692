// The text with which the assistant opens an empty conversation: a greeting by the local hour, then
// one of five openings that changes once a day, at midnight UTC.

import type { TranslateFn } from '$lib/i18n';

const DAY_MS = 86_400_000;

export function greetingKey(hour: number): string {
  if (hour < 5) return 'chat.greeting.night';
  if (hour < 12) return 'chat.greeting.morning';
  if (hour < 18) return 'chat.greeting.afternoon';
  if (hour < 23) return 'chat.greeting.evening';
  return 'chat.greeting.night';
}

/** 1 to 5, the same for every moment of one UTC day. */
export const openingVariant = (timeMs: number): number => (Math.abs(Math.floor(timeMs / DAY_MS)) % 5) + 1;

export type OpeningKind = { kind: 'general' } | { kind: 'analysis' | 'horse'; name: string };

export function openingText(
  t: TranslateFn,
  nowMs: number,
  opening: OpeningKind = { kind: 'general' },
): string {
  const greeting = t(greetingKey(new Date(nowMs).getHours()));
  switch (opening.kind) {
    case 'general':
      return `${greeting} ${t(`chat.openingVariant${openingVariant(nowMs)}`)}`;
    case 'analysis':
      return `${greeting} ${t('chat.analysisOpening', { name: opening.name })}`;
    case 'horse':
      return `${greeting} ${t('chat.horseOpening', { name: opening.name })}`;
  }
}

export const isoTime = (ms: number): string => new Date(ms).toISOString();
