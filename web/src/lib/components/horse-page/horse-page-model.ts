// The horse page without its markup: which tabs a user's access opens, which tab a link asks for,
// the horse of the week and birthday celebrations, and the horse's age.

import type { FilePrefill } from '$lib/components/horse-diary/diary-form';
import { ageInYears, isBirthdayToday, parseDateParts } from '$lib/services/diary/birthdays';
import { canViewSection, type Horse, type HorseAccess, type ShareSection } from '$lib/services/horses';

export const HORSE_TABS = ['info', 'diary', 'expenses', 'analyses', 'files'] as const;
export type HorseTab = (typeof HORSE_TABS)[number];

/** The section of the horse's record that a tab shows; the info tab is always open. */
const TAB_SECTIONS: Readonly<Record<Exclude<HorseTab, 'info'>, ShareSection>> = {
  diary: 'diary',
  expenses: 'finance',
  analyses: 'analyses',
  files: 'files',
};

export const isTabAllowed = (tab: HorseTab, access: HorseAccess): boolean =>
  tab === 'info' || canViewSection(access, TAB_SECTIONS[tab]);

export const visibleTabs = (access: HorseAccess): HorseTab[] =>
  HORSE_TABS.filter((tab) => isTabAllowed(tab, access));

/** The tab that a page link's `tab` value opens; links name the files tab "documents". */
/**
 * The found date that a link turns into a diary entry ("fromFileDate" with its day, reminder day
 * and note), or null when the link does not come from a file.
 */
export function filePrefillFromLink(params: URLSearchParams): FilePrefill | null {
  const dateId = params.get('fromFileDate');
  if (!dateId) return null;
  return {
    dateId,
    date: params.get('date') ?? '',
    reminderDate: params.get('reminderDate') ?? undefined,
    note: params.get('note') ?? undefined,
  };
}

export function tabFromLink(value: string | null): HorseTab | null {
  switch (value) {
    case 'documents':
      return 'files';
    case 'analyses':
    case 'diary':
      return value;
    default:
      return null;
  }
}

const DAY_MS = 86_400_000;

function utcMidnight(text: unknown): number | null {
  if (typeof text !== 'string') return null;
  const parts = parseDateParts(text);
  if (!parts) return null;
  const moment = Date.UTC(parts.year, parts.month - 1, parts.day);
  const back = new Date(moment);
  // 31 April and its kind roll over into the next month: such a date is unreadable.
  return back.getUTCMonth() === parts.month - 1 && back.getUTCDate() === parts.day ? moment : null;
}

/** The horse is this week's horse: from its start day's midnight UTC to the midnight after its end day. */
export function isHorseOfTheWeekNow(horse: Horse | null, now: Date = new Date()): boolean {
  const week = horse?.horseOfTheWeek as { weekStartDate?: unknown; weekEndDate?: unknown } | null | undefined;
  if (!week || typeof week !== 'object') return false;
  const start = utcMidnight(week.weekStartDate);
  const end = utcMidnight(week.weekEndDate);
  if (start === null || end === null) return false;
  return now.getTime() >= start && now.getTime() < end + DAY_MS;
}

export const isHorseBirthday = (horse: Horse | null, now: Date = new Date()): boolean =>
  !!horse?.dateOfBirth && isBirthdayToday(horse.dateOfBirth, now);

export type CelebrationTheme = 'confetti' | 'birthday';

interface ThemeLook {
  amount: number;
  duration: number;
  delay: [number, number];
  size: number;
  colors: readonly string[] | null;
}

const horseshoe = (stroke: string, nails: string): string =>
  `url("data:image/svg+xml,${encodeURIComponent(
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path d="M6 4v8a6 6 0 0 0 12 0V4" fill="none" stroke="${stroke}" stroke-width="3.6" stroke-linecap="round"/><g fill="${nails}"><circle cx="6" cy="7" r="0.8"/><circle cx="6" cy="11" r="0.8"/><circle cx="18" cy="7" r="0.8"/><circle cx="18" cy="11" r="0.8"/></g></svg>`,
  )}") center / contain no-repeat`;

export const CELEBRATION_THEMES: Readonly<Record<CelebrationTheme, ThemeLook>> = {
  confetti: { amount: 90, duration: 4000, delay: [0, 300], size: 10, colors: null },
  birthday: {
    amount: 70,
    duration: 4200,
    delay: [0, 300],
    size: 16,
    colors: [
      '#F472B6',
      '#FBBF24',
      '#38BDF8',
      '#34D399',
      '#A78BFA',
      '#FB923C',
      horseshoe('#E0A82E', '#7A5A12'),
      horseshoe('#B8C2CC', '#56606B'),
    ],
  },
};

/** The reach of both themes, as fractions of the window. */
export const CELEBRATION_REACH = { x: [0.05, 0.6], y: [0.4, 0.9] } as const;

/** How long a theme plays: its duration, its longest delay and half a second to fade. */
export const celebrationPlayTime = (theme: CelebrationTheme): number =>
  CELEBRATION_THEMES[theme].duration + CELEBRATION_THEMES[theme].delay[1] + 500;

export function celebrationTheme(horse: Horse | null, now: Date = new Date()): CelebrationTheme | null {
  if (isHorseOfTheWeekNow(horse, now)) return 'confetti';
  if (isHorseBirthday(horse, now)) return 'birthday';
  return null;
}

/**
 * The whole calendar years since the birth date on the local calendar, so that the age moves on
 * on the birthday itself; without a birth date the record's own age; null when neither is known.
 */
export function horseAge(horse: Horse | null, today: Date = new Date()): number | null {
  const birthDate = horse?.dateOfBirth;
  if (birthDate && parseDateParts(birthDate)) return ageInYears(birthDate, today) ?? 0;
  return typeof horse?.age === 'number' ? horse.age : null;
}

/** Keeps a celebration from starting again before the last one has played out. */
export class CelebrationGate {
  #blockedUntil = 0;

  /** True, and blocks further plays for the play time, when no celebration is still playing. */
  tryPlay(theme: CelebrationTheme, now: number = Date.now()): boolean {
    if (now < this.#blockedUntil) return false;
    this.#blockedUntil = now + celebrationPlayTime(theme);
    return true;
  }
}
