// Small pure helpers of the documents: size texts, the PDF test, and the in-app link that turns a
// date found in a document into a diary entry.

import type { ResolvedPathname } from '$app/types';
import { query, routes } from '$lib/routes';

const MIB = 1_048_576;
const NOTE_LIMIT = 500;

export function formatDocumentSize(bytes: number): string {
  if (bytes >= MIB) return `${(bytes / MIB).toFixed(1)} MB`;
  return `${Math.max(1, Math.round(bytes / 1024))} KB`;
}

export const isPdf = (file: { type: string; name: string }): boolean =>
  file.type === 'application/pdf' || file.name.toLowerCase().endsWith('.pdf');

/** The document's day: its own date, or the day it was stored. */
export const documentDay = (document: { documentDate?: string | null; createdAt: string }): string =>
  document.documentDate || document.createdAt.slice(0, 10);

export interface FileDateReference {
  horseId: string;
  dateId: string;
  date: string;
  due: boolean;
  title: string;
  fileName: string;
}

export function diaryEntryFromFileDateLink(category: string, reference: FileDateReference): ResolvedPathname {
  const search = query({
    category,
    action: 'add',
    date: reference.date,
    note: `${reference.title} (${reference.fileName})`.slice(0, NOTE_LIMIT),
    fromFileDate: reference.dateId,
    reminderDate: reference.due ? reference.date : null,
  });
  return routes.horse(reference.horseId, search);
}
