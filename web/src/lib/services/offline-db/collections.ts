// The collections of the offline database, in the order of the legacy import.

export const Collections = {
  HORSES: 'horses',
  DIARIES: 'diaries',
  ANALYSES: 'analyses',
  VIDEO_UPLOADS: 'video_uploads',
  KEPT_VIDEOS: 'kept_videos',
} as const;

export type Collection = (typeof Collections)[keyof typeof Collections];

export const COLLECTION_ORDER: readonly Collection[] = Object.values(Collections);

/** The collections that outlive a change of account: the upload queue and the kept videos. */
export const DEVICE_COLLECTIONS: readonly Collection[] = [Collections.VIDEO_UPLOADS, Collections.KEPT_VIDEOS];

/** The metadata key of one page of the analyses list. */
export const analysesPageKey = (page: number, pageSize: number): string =>
  `${Collections.ANALYSES}:page:${page}:size:${pageSize}`;

/** The metadata key of one horse's diary list, for one category or all ("*"). */
export const diaryListKey = (horseId: string, category: string | null = null): string =>
  `${Collections.DIARIES}:${horseId}:${category ?? '*'}`;
