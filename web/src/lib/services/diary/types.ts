// The diary's records as the backend sends them and the offline store keeps them.

export const DIARY_FIELD_KEYS = [
  'field1',
  'field2',
  'field3',
  'field4',
  'field5',
  'field6',
  'field7',
  'field8',
  'field9',
  'field10',
] as const;

export type DiaryFieldKey = (typeof DIARY_FIELD_KEYS)[number];

export type DiaryFieldValues = Partial<Record<DiaryFieldKey, string | null>>;

export interface DiaryEntry extends DiaryFieldValues {
  /** A "temp_…" id while an entry made offline waits to be sent. */
  diaryId: string;
  /** Always equal to `diaryId` once normalised. */
  id?: string;
  horseId: string;
  category: string;
  createdAt: string;
  updatedAt: string;
  createdByUserId?: string;
}

export interface DiaryEntryValues extends DiaryFieldValues {
  category?: string;
}

export interface DiaryDeleteAnswer {
  message?: string;
  [key: string]: unknown;
}

export interface DiaryCalendarFile {
  documentId: string;
  name: string;
}

export interface DiaryCalendarEvent {
  date: string;
  horseId: string;
  horseName: string;
  /** "document", "suggestion", or a reminder kind of the backend's own. */
  eventType: string;
  diaryId: string;
  category: string;
  message: string;
  due?: boolean;
  files?: DiaryCalendarFile[];
  file?: DiaryCalendarFile;
  match?: { diaryId: string; category: string; date: string };
  canManage?: boolean;
}

export interface DiaryCalendarFilters {
  dateFrom?: string;
  /** Exclusive. */
  dateTo?: string;
  horseId?: string;
}
