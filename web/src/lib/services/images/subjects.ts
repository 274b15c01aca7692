// Whose picture a request is about: a horse or a user. The id comes from outside (the backend,
// a route, a deep link), so it names a local file only when it is a plain identifier; anything
// else could reach outside the picture folders, and such a subject is treated as having no picture.

export type PictureKind = 'horse' | 'user';

export const HORSE_IMAGES_FOLDER = 'horse-images';
export const PROFILE_IMAGES_FOLDER = 'profile-images';
export const PICTURE_FOLDERS = [PROFILE_IMAGES_FOLDER, HORSE_IMAGES_FOLDER] as const;

export interface PictureSubject {
  kind: PictureKind;
  id: string;
  /** The key of the missing-picture memory: "horse-{id}" or "user-{id}". */
  key: string;
  /** The backend path of the picture, the id percent-encoded. */
  apiPath: string;
  /** The local copy relative to the application data folder; null when the id cannot name a file. */
  localPath: string | null;
}

const PLAIN_ID = /^[A-Za-z0-9_-]+$/;

export const isPlainId = (id: unknown): id is string => typeof id === 'string' && PLAIN_ID.test(id);

export function pictureSubject(kind: PictureKind, id: string): PictureSubject {
  const encoded = encodeURIComponent(id);
  const folder = kind === 'horse' ? HORSE_IMAGES_FOLDER : PROFILE_IMAGES_FOLDER;
  return {
    kind,
    id,
    key: `${kind}-${id}`,
    apiPath: kind === 'horse' ? `/horses/${encoded}/image` : `/users/${encoded}/profile-image`,
    // The name always ends in ".jpg", whatever format the stored bytes have.
    localPath: isPlainId(id) ? `${folder}/${kind}-${id}.jpg` : null,
  };
}
