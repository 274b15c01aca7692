// The achievement badges: the five the device awards from the user's own records, in the order they
// are checked, and the ones shown after them that nothing awards yet. Their texts stay English.

export type BadgeCategory = 'onboarding' | 'milestone' | 'analysis';

export interface Badge {
  id: string;
  title: string;
  description: string;
  category: BadgeCategory;
  achieved: boolean;
  /** ISO date-time, once achieved. */
  achievedAt?: string;
}

const badge = (id: string, title: string, description: string, category: BadgeCategory): Badge => ({
  id,
  title,
  description,
  category,
  achieved: false,
});

/** The defaults of a new badge file. */
export const defaultBadges = (): Badge[] => [
  badge(
    'onboarding-master',
    'Onboarding Master',
    'Complete all onboarding tours to become a Pelmora expert!',
    'onboarding',
  ),
  badge('stable-keeper', 'Stable Keeper', 'Add 3 horses to your profile', 'milestone'),
  badge('first-stride', 'First Stride', 'Complete your first analysis', 'analysis'),
  badge('loyal-companion', 'Loyal Companion', 'Analyze the same horse 3 times', 'analysis'),
  badge('stride-specialist', 'Stride Specialist', 'Analyze both walk and trot for one horse', 'analysis'),
];

/** Shown after the file's badges and never achieved. */
export const UPCOMING_BADGES: readonly Badge[] = [
  badge('trot-master', 'Trot Master', 'Complete 10 trot analyses', 'analysis'),
  badge('persistent-rider', 'Persistent Rider', 'Log in 7 days in a row', 'milestone'),
  badge('gait-genius', 'Gait Genius', 'Detect 3 anomalies in gait automatically', 'analysis'),
  badge('veteran-analyst', 'Veteran Analyst', 'Complete 50 total analyses', 'analysis'),
  badge('visual-thinker', 'Visual Thinker', 'Export an analysis report as a chart', 'analysis'),
  badge('agile-work', 'Agile Work', 'Perform an analysis from a mobile device', 'analysis'),
  badge('full-stable', 'Full Stable', 'Register 10 horses', 'milestone'),
  badge(
    'perfect-pace',
    'Perfect Pace',
    'Analyze a session with no detected movement inconsistencies',
    'analysis',
  ),
  badge('winner-horse', 'Winner Horse', 'Your horse is the winner for three weeks', 'milestone'),
];

interface Records {
  horses: readonly unknown[];
  analyses: readonly { horseId?: string; status?: string; gait?: string }[];
}

const FINISHED = new Set(['completed', 'warning']);

/** The ids of the awarded badges whose condition the records meet, in the order they are checked. */
export function earnedBadgeIds({ horses, analyses }: Records): string[] {
  const finished = analyses.filter((analysis) => FINISHED.has(analysis.status ?? ''));
  const byHorse = new Map<string, { count: number; gaits: Set<string> }>();
  for (const analysis of finished) {
    if (!analysis.horseId) continue;
    const entry = byHorse.get(analysis.horseId) ?? { count: 0, gaits: new Set<string>() };
    entry.count += 1;
    if (analysis.gait) entry.gaits.add(analysis.gait);
    byHorse.set(analysis.horseId, entry);
  }
  const perHorse = [...byHorse.values()];
  const conditions: [string, boolean][] = [
    ['stable-keeper', horses.length >= 3],
    ['first-stride', finished.length >= 1],
    ['loyal-companion', perHorse.some((entry) => entry.count >= 3)],
    ['stride-specialist', perHorse.some((entry) => entry.gaits.has('walk') && entry.gaits.has('trot'))],
  ];
  return conditions.filter(([, met]) => met).map(([id]) => id);
}
