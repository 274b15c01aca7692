// The keys under which the services keep backend answers in `advancedCache`.

export const CacheKeys = {
  USER_PROFILE: 'user-profile',
  USER_PROFILE_IMAGE: (id: string) => `user-profile-image-${id}`,
  HORSES: 'horses',
  HORSE_DETAIL: (id: string) => `horse-${id}`,
  HORSE_IMAGE: (id: string) => `horse-image-${id}`,
  HORSE_ANALYSES: (id: string) => `horse-analyses-${id}`,
  HORSE_DIARIES: (id: string) => `horse-diaries-${id}`,
  HORSE_SHARES: (id: string) => `horse-shares-${id}`,
  ANALYSES: 'analyses',
  ANALYSIS_DETAIL: (id: string) => `analysis-${id}`,
  ANALYSES_CALENDAR: (horseId?: string | null, days = 365) =>
    horseId ? `analyses-calendar-${horseId}-${days}` : `analyses-calendar-${days}`,
} as const;

/** Tags of cached answers that several keys share. */
export const CacheTags = {
  CALENDAR: 'calendar',
  DIARY_CALENDAR: 'diary-calendar',
} as const;
