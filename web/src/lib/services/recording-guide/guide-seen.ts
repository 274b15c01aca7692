// Whether the recording tips were finished once on this device: kept in local storage and in the
// preferences file, so that either one recovers the other.

import { loadPreferences, savePreferences } from '$lib/services/preferences';
import { isFlagStored, storeFlag } from '$lib/utils/stored-flag';

export const GUIDE_SEEN_KEY = 'pelmora_video_guide_seen';

const storedSeen = (): boolean => isFlagStored(GUIDE_SEEN_KEY);
const storeSeen = (): void => storeFlag(GUIDE_SEEN_KEY);

const savePreference = (): Promise<void> =>
  savePreferences({ hasSeenVideoGuide: true }).catch((error: unknown) => {
    console.error('Failed to save video guide preference:', error);
  });

export async function wasVideoGuideSeen(): Promise<boolean> {
  if (storedSeen()) {
    void savePreferences({ hasSeenVideoGuide: true });
    return true;
  }
  try {
    if ((await loadPreferences()).hasSeenVideoGuide === true) {
      storeSeen();
      return true;
    }
  } catch {
    // Without the preferences, local storage alone decides.
  }
  return false;
}

export function markVideoGuideSeen(): Promise<void> {
  storeSeen();
  return savePreference();
}
