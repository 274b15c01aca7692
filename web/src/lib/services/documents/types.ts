// The documents of a horse as the backend sends them, and the fixed tables that go with them.

export const HORSE_DOCUMENT_CATEGORIES = [
  'vet_visit',
  'imaging',
  'lab_results',
  'vaccination',
  'farrier',
  'dental',
  'physio',
  'invoice',
  'insurance',
  'passport',
  'competition',
  'other',
] as const;

export type HorseDocumentCategory = (typeof HORSE_DOCUMENT_CATEGORIES)[number];

export type DocumentDateStatus = 'pending' | 'added' | 'linked' | 'dismissed';

export interface HorseDocumentDate {
  dateId: string;
  /** A calendar date, YYYY-MM-DD. */
  date: string;
  title: string;
  /** True for a date on which something is to happen. */
  due: boolean;
  /** A `DocumentDateStatus`; any other value counts as pending. */
  status: string;
}

export interface HorseDocument {
  documentId: string;
  horseId: string;
  horseName?: string;
  displayName: string;
  originalFileName: string;
  contentType: string;
  sizeBytes: number;
  category: string;
  /** YYYY-MM-DD or empty. */
  documentDate?: string | null;
  /** "indexed" once the AI has read the document. */
  indexStatus: string;
  summary?: string | null;
  keyFindings?: string[];
  dates?: HorseDocumentDate[];
  uploadedByUserId: string;
  createdAt: string;
}

/** What an upload or a new reading answers. */
export interface DocumentIndexAnswer {
  document: HorseDocument;
  /** "indexed", "skipped", "ai_unavailable"; any other value: stored, reading failed. */
  indexOutcome: string;
}

export interface HorseDocumentChanges {
  displayName?: string;
  category?: string;
  documentDate?: string;
}

/** The largest PDF that the add-files dialog accepts. */
export const MAX_DOCUMENT_BYTES = 15_728_640;

export const READ_WITH_AI_KEY = 'pelmora.documents.readWithAi';

/** The diary field that takes a found date's reminder when the date becomes a diary entry. */
export const DOCUMENT_DATE_REMINDER_FIELDS: Readonly<Record<string, string>> = Object.freeze({
  veterinary: 'field5',
  vaccinations: 'field3',
  shoeing: 'field3',
  osteopath: 'field6',
  dentist: 'field5',
  coggins: 'field5',
  vermifugo: 'field6',
});

/** The list key of all the user's documents; a horse's list is kept under the horse id. */
export const ALL_DOCUMENTS_LIST_KEY = '__all__';
