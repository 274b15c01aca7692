// Horse pictures: downloaded into `horse-images`, uploaded and deleted through the backend. A horse
// without a picture answers an empty string, and the callers show the placeholder.

import { CacheKeys } from '$lib/services/cache';
import { downloadPicture, type PictureRules } from './download';
import { noteSubjects } from './missing-images';
import { deletePicture, uploadPicture, type PictureUploadAnswer } from './picture-changes';
import { pictureSubject } from './subjects';

const horseRules: PictureRules = {
  noPicture: () => '',
  statusFailure: (status) => `Failed to download horse image: ${status}`,
  showFromStorageWhenUnsaved: true,
};

/** The address of the horse's picture, or an empty string when it has none. */
export function downloadHorseImage(horseId: string, retry = 0, maxRetries = 1): Promise<string> {
  return downloadPicture(pictureSubject('horse', horseId), horseRules, retry, maxRetries);
}

export function uploadHorseImage(horseId: string, file: Blob): Promise<PictureUploadAnswer> {
  return uploadPicture(pictureSubject('horse', horseId), CacheKeys.HORSE_IMAGE(horseId), file);
}

export function deleteHorseImage(horseId: string): Promise<unknown> {
  return deletePicture(pictureSubject('horse', horseId), CacheKeys.HORSE_IMAGE(horseId));
}

/**
 * Learns from a horse list which horses have a picture: one without `imagePath` is not asked for
 * for six hours, one with it may be downloaded again at once.
 */
export function noteHorseImagePaths(
  horses: readonly { horseId?: string; imagePath?: string | null }[],
): void {
  const present: string[] = [];
  const absent: string[] = [];
  for (const horse of horses) {
    if (!horse.horseId) continue;
    (horse.imagePath ? present : absent).push(pictureSubject('horse', horse.horseId).key);
  }
  noteSubjects(present, absent);
}
