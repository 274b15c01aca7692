// The signed-in user's profile in local storage, without tokens, so that a start without network
// still knows who was signed in.

export const SAVED_PROFILE_KEY = 'pelmora_user';

export type SavedProfile = Record<string, unknown>;

/** The saved profile, or null; a profile that does not parse is removed. */
export function readSavedProfile(): SavedProfile | null {
  let text: string | null;
  try {
    text = localStorage.getItem(SAVED_PROFILE_KEY);
  } catch {
    return null;
  }
  if (text === null) return null;
  try {
    const value = JSON.parse(text) as unknown;
    if (typeof value === 'object' && value !== null && !Array.isArray(value)) return value as SavedProfile;
  } catch {
    // Removed below.
  }
  removeSavedProfile();
  return null;
}

export const hasSavedProfile = (): boolean => readSavedProfile() !== null;

/** Saves the user's record with its tokens left out. */
export function writeSavedProfile(user: SavedProfile): void {
  const { token: _token, refreshToken: _refreshToken, ...profile } = user;
  try {
    localStorage.setItem(SAVED_PROFILE_KEY, JSON.stringify(profile));
  } catch (error) {
    console.warn('Failed to save the user profile:', error);
  }
}

export function removeSavedProfile(): void {
  try {
    localStorage.removeItem(SAVED_PROFILE_KEY);
  } catch {
    // Nothing to remove when storage is unavailable.
  }
}
