// FIXME: a stand-in until the profile pictures arrive: no user has a picture yet. The real module
// replaces this file under the same names.

/** The address of the user's picture; fails when the user has none. */
export function downloadUserProfileImage(_userId: string): Promise<string> {
  return Promise.reject(new Error('Profile image not found (404)'));
}

/** Uploads a picture as the user's own; the answer's `uploadUrl` is where it now lies. */
export function uploadUserProfileImage(_userId: string, _file: File): Promise<{ uploadUrl?: string }> {
  return Promise.reject(new Error('Profile pictures are not available yet'));
}

export function deleteUserProfileImage(_userId: string): Promise<unknown> {
  return Promise.resolve({});
}
