// The badges the user achieved on this device, kept in `badges.json` in the application data
// folder. The file names the account it belongs to: it lives beside every account that signs in on
// the device, and a file of another account counts as none, so that nobody sees someone else's
// badges.

import { exists, mkdir, readTextFile } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import { getCurrentUserId } from '$lib/services/auth/state';
import { writeTextAtomically } from '$lib/utils/atomic-write';
import { defaultBadges, type Badge } from './catalogue';

export const BADGE_FILE = 'badges.json';

export interface BadgeData {
  /** The account the badges belong to. */
  userId?: string | null;
  badges: Badge[];
  /** Milliseconds since the epoch of the last write. */
  lastUpdated: number;
}

async function badgeFilePath(): Promise<string> {
  const folder = await appDataDir();
  await mkdir(folder, { recursive: true });
  if (!(await exists(folder))) throw new Error(`Failed to create app data directory: ${folder}`);
  return join(folder, BADGE_FILE);
}

const freshData = (): BadgeData => ({
  userId: getCurrentUserId(),
  badges: defaultBadges(),
  lastUpdated: Date.now(),
});

// The stored badges with what is missing put right: a list that is not one becomes the defaults
// and a default missing by id is appended.
function repaired(parsed: Partial<BadgeData>): BadgeData {
  const badges = Array.isArray(parsed.badges) ? [...parsed.badges] : defaultBadges();
  for (const fallback of defaultBadges()) {
    if (!badges.some((badge) => badge.id === fallback.id)) badges.push(fallback);
  }
  const lastUpdated = typeof parsed.lastUpdated === 'number' ? parsed.lastUpdated : Date.now();
  return { userId: parsed.userId ?? null, badges, lastUpdated };
}

export async function saveBadgeData(data: BadgeData): Promise<void> {
  try {
    const path = await badgeFilePath();
    data.lastUpdated = Date.now();
    await writeTextAtomically(path, JSON.stringify(data, null, 2));
  } catch (error) {
    console.error('Error saving badge data:', error);
    throw error;
  }
}

/** The signed-in user's badges; never fails, answering the defaults when the file cannot be read. */
export async function readBadgeData(): Promise<BadgeData> {
  try {
    const path = await badgeFilePath();
    const stored = (await exists(path)) ? (JSON.parse(await readTextFile(path)) as Partial<BadgeData>) : null;
    if (stored === null || typeof stored !== 'object' || stored.userId !== getCurrentUserId()) {
      const data = freshData();
      await saveBadgeData(data);
      return data;
    }
    return repaired(stored);
  } catch (error) {
    console.error('Error reading badge data:', error);
    return freshData();
  }
}

/** Marks the badge achieved; answers it, or null for an id not in the file or on failure. */
export async function awardBadge(id: string): Promise<Badge | null> {
  try {
    const data = await readBadgeData();
    const badge = data.badges.find((candidate) => candidate.id === id);
    if (!badge) {
      console.warn(`Badge with id "${id}" not found`);
      return null;
    }
    if (badge.achieved) return badge;
    badge.achieved = true;
    badge.achievedAt = new Date().toISOString();
    await saveBadgeData(data);
    return badge;
  } catch (error) {
    console.error('Error awarding badge:', error);
    return null;
  }
}

export async function getBadges(): Promise<Badge[]> {
  return (await readBadgeData()).badges;
}
