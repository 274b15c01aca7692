// Users' profile pictures: downloaded into `profile-images`, uploaded and deleted through the
// backend. A user without a picture is a failure ("Profile image not found (404)"), and the callers
// show the generic user icon or the initials.

import { CacheKeys } from '$lib/services/cache';
import { downloadPicture, type PictureRules } from './download';
import { deletePicture, uploadPicture, type PictureUploadAnswer } from './picture-changes';
import { pictureSubject } from './subjects';

export const PROFILE_IMAGE_NOT_FOUND = 'Profile image not found (404)';

const profileRules: PictureRules = {
  noPicture: () => {
    throw new Error(PROFILE_IMAGE_NOT_FOUND);
  },
  statusFailure: (status) => `Failed to download profile image: ${status}`,
  showFromStorageWhenUnsaved: false,
};

/** The address of the user's picture; fails with "Profile image not found (404)" without one. */
export function downloadUserProfileImage(userId: string, retry = 0, maxRetries = 1): Promise<string> {
  return downloadPicture(pictureSubject('user', userId), profileRules, retry, maxRetries);
}

export function uploadUserProfileImage(userId: string, file: Blob): Promise<PictureUploadAnswer> {
  return uploadPicture(pictureSubject('user', userId), CacheKeys.USER_PROFILE_IMAGE(userId), file);
}

export function deleteUserProfileImage(userId: string): Promise<unknown> {
  return deletePicture(pictureSubject('user', userId), CacheKeys.USER_PROFILE_IMAGE(userId));
}
