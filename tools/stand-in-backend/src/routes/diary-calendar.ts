// The user's diary calendar: reminders from the dates of diary entries (planned ones marked `due`),
// the dates of the horses' documents, and the dates found in documents that wait to be settled.
import type { FastifyInstance } from 'fastify';
import { horseView, type HorseView } from '../access.js';
import type { Context } from '../context.js';
import { parseDay } from '../dates.js';
import { badRequest } from '../errors.js';
import { queryText, requireUser } from '../http.js';
import type { DiaryEntry, HorseDocument, User } from '../store.js';

interface Reminder {
  field: string;
  eventType: string;
  due?: boolean;
}

// Which fields of an entry are dates worth a reminder, and the field whose text the event shows.
const REMINDERS: Record<string, { dates: Reminder[]; message: string }> = {
  veterinary: { dates: [{ field: 'field1', eventType: 'visit' }, { field: 'field5', eventType: 'next_appointment', due: true }], message: 'field3' },
  vaccinations: { dates: [{ field: 'field2', eventType: 'vaccination' }, { field: 'field3', eventType: 'renewal', due: true }], message: 'field1' },
  drugs: { dates: [{ field: 'field2', eventType: 'treatment' }], message: 'field1' },
  supplements: { dates: [{ field: 'field2', eventType: 'treatment' }], message: 'field1' },
  shoeing: { dates: [{ field: 'field2', eventType: 'shoeing' }, { field: 'field3', eventType: 'next_shoeing', due: true }], message: 'field1' },
  osteopath: { dates: [{ field: 'field1', eventType: 'visit' }, { field: 'field6', eventType: 'next_appointment', due: true }], message: 'field3' },
  dentist: { dates: [{ field: 'field1', eventType: 'visit' }, { field: 'field5', eventType: 'next_appointment', due: true }], message: 'field3' },
  coggins: { dates: [{ field: 'field1', eventType: 'coggins_test' }, { field: 'field5', eventType: 'expiry', due: true }], message: 'field2' },
  vermifugo: { dates: [{ field: 'field2', eventType: 'deworming' }, { field: 'field6', eventType: 'next_deworming', due: true }], message: 'field1' },
  boarding: { dates: [{ field: 'field3', eventType: 'boarding_start' }, { field: 'field4', eventType: 'boarding_end' }], message: 'field1' },
};

// A date field holds YYYY-MM-DD; a date range is JSON whose start is a timestamp with its zone,
// so its first ten characters are the day it was meant for.
function dayOf(value: string | null | undefined): string | null {
  if (!value) return null;
  let text = value;
  if (value.startsWith('{')) {
    try {
      text = String((JSON.parse(value) as { start?: unknown }).start ?? '');
    } catch {
      return null;
    }
  }
  return /^\d{4}-\d{2}-\d{2}/.test(text) ? text.slice(0, 10) : null;
}

function diaryEvents(entry: DiaryEntry, view: HorseView, files: HorseDocument[]) {
  const kind = REMINDERS[entry.category];
  if (!kind) return [];
  const attached = files.map((d) => ({ documentId: d.documentId, name: d.displayName }));
  return kind.dates.flatMap(({ field, eventType, due }) => {
    const date = dayOf(entry.fields[field]);
    if (!date) return [];
    return [{ date, horseId: view.horse.horseId, horseName: view.horse.name, eventType, diaryId: entry.diaryId, category: entry.category, message: entry.fields[kind.message] ?? '', due: due === true, files: attached }];
  });
}

function documentEvents(document: HorseDocument, view: HorseView, user: User, entries: DiaryEntry[], suggestions: boolean) {
  const file = { documentId: document.documentId, name: document.displayName };
  const base = { horseId: view.horse.horseId, horseName: view.horse.name };
  const events: Record<string, unknown>[] = [];
  if (document.documentDate) events.push({ ...base, date: document.documentDate, eventType: 'document', diaryId: '', category: 'documents', message: document.displayName, file });
  if (!suggestions) return events;
  const canManage = view.access.diary === 'edit' && (view.owner || document.uploadedByUserId === user.userId);
  for (const found of document.dates.filter((d) => d.status === 'pending')) {
    const match = entries.find((e) => Object.values(e.fields).some((v) => dayOf(v) === found.date));
    events.push({
      ...base,
      date: found.date,
      eventType: 'suggestion',
      diaryId: found.dateId,
      category: match?.category ?? 'documents',
      message: found.title,
      due: found.due,
      file,
      ...(match ? { match: { diaryId: match.diaryId, category: match.category, date: found.date } } : {}),
      canManage,
    });
  }
  return events;
}

export function diaryCalendarRoutes(app: FastifyInstance, ctx: Context): void {
  app.get('/api/user/diary-calendar', async (request) => {
    const user = await requireUser(ctx, request);
    const [dateFrom, dateTo, horseId] = ['dateFrom', 'dateTo', 'horseId'].map((name) => queryText(request, name));
    for (const [name, value] of [['dateFrom', dateFrom], ['dateTo', dateTo]] as const) {
      if (value !== undefined && parseDay(value) === null) throw badRequest(`${name} must be a date as YYYY-MM-DD.`);
    }
    const withDocuments = queryText(request, 'includeDocuments') === 'true';
    const withSuggestions = queryText(request, 'includeSuggestions') === 'true';
    const events: Record<string, unknown>[] = [];
    for (const horse of ctx.store.horses.values()) {
      if (horseId && horse.horseId !== horseId) continue;
      const view = horseView(ctx.store, horse, user);
      if (!view || view.access.diary === 'none') continue;
      const entries = [...ctx.store.diaries.values()].filter((d) => d.horseId === horse.horseId);
      const documents = view.access.files === 'none' ? [] : [...ctx.store.documents.values()].filter((d) => d.horseId === horse.horseId);
      for (const entry of entries) {
        const files = documents.filter((d) => d.dates.some((found) => found.diaryId === entry.diaryId));
        events.push(...diaryEvents(entry, view, files));
      }
      if (withDocuments || withSuggestions) {
        for (const document of documents) events.push(...documentEvents(document, view, user, entries, withSuggestions).filter((e) => withDocuments || e.eventType !== 'document'));
      }
    }
    // `dateTo` is exclusive.
    return events
      .filter((e) => (!dateFrom || (e.date as string) >= dateFrom) && (!dateTo || (e.date as string) < dateTo))
      .sort((a, b) => (a.date as string).localeCompare(b.date as string) || (a.horseName as string).localeCompare(b.horseName as string));
  });
}
