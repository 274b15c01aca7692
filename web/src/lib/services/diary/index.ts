// The diary: entries of a horse, the diary calendar, the category table and the birthday dates.

export { ageInYears, isAnniversaryOn, isBirthdayToday, parseDateParts, type DateParts } from './birthdays';
export { getDiaryCalendar } from './calendar';
export { isZonedMoment, localDay, localMidnight, readDay } from './calendar-days';
export {
  DIARY_CATEGORIES,
  DIARY_CATEGORY_ORDER,
  isDiaryCategory,
  type DiaryCategory,
  type DiaryCategoryKey,
  type DiaryCostMapping,
  type DiaryFieldDefinition,
  type DiaryFieldOption,
  type DiaryFieldType,
} from './categories';
export {
  createDiaryEntry,
  deleteDiaryEntry,
  DELETE_FORBIDDEN,
  DELETED,
  DELETED_PENDING_SYNC,
  getHorseDiaries,
  getOfflineHorseDiaries,
  updateDiaryEntry,
} from './entries';
export * from './types';
