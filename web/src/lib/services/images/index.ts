// Horse and profile pictures: downloads into local caches, uploads, deletes and cache housekeeping.

export { deleteHorseImage, downloadHorseImage, noteHorseImagePaths, uploadHorseImage } from './horse-images';
export {
  PROFILE_IMAGE_NOT_FOUND,
  deleteUserProfileImage,
  downloadUserProfileImage,
  uploadUserProfileImage,
} from './profile-images';
export { cleanupImageCaches, clearAllImageCaches, getImageCacheStats } from './image-cache';
export type { PictureUploadAnswer } from './picture-changes';
