// What the badges page shows: the badge file after the badges the user's records now earn were
// awarded, followed by the badges nothing awards yet.

import { coreDataStore } from '$lib/services/core-data/core-data.svelte';
import { getUserProfile } from '$lib/services/user-profile';
import { awardBadge, getBadges } from './badge-file';
import { earnedBadgeIds, UPCOMING_BADGES, type Badge } from './catalogue';

/** Never fails: a failure is logged and shows no badges. */
export async function loadPageBadges(): Promise<Badge[]> {
  try {
    await Promise.all([getUserProfile(), coreDataStore.ensure()]);
    const achieved = new Set((await getBadges()).filter((badge) => badge.achieved).map((badge) => badge.id));
    const earned = earnedBadgeIds({ horses: coreDataStore.horses, analyses: coreDataStore.analyses });
    for (const id of earned.filter((candidate) => !achieved.has(candidate))) {
      // Awarded silently: the page itself shows the badge as achieved.
      if (await awardBadge(id)) console.debug(`Badge awarded: ${id}`);
    }
    return [...(await getBadges()), ...UPCOMING_BADGES];
  } catch (error) {
    console.error('Error loading badges page data:', error);
    return [];
  }
}
