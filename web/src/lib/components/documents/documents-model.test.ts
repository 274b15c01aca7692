import { describe, expect, it } from 'vitest';
import type { HorseDocument } from '$lib/services/documents';
import { DEFAULT_SORT, dayText, nextSorting, PAGE_SIZE, visibleDocuments } from './documents-model';

const t = (key: string) => (key === 'documents.categories.invoice' ? 'Invoice' : key);

const doc = (documentId: string, day: string, extra: Partial<HorseDocument> = {}): HorseDocument => ({
  documentId,
  horseId: 'h',
  horseName: 'Aurora',
  displayName: documentId,
  originalFileName: `${documentId}.pdf`,
  contentType: 'application/pdf',
  sizeBytes: 1,
  category: 'other',
  documentDate: day,
  indexStatus: 'indexed',
  uploadedByUserId: 'u',
  createdAt: '2025-01-01T23:30:00Z',
  ...extra,
});

const ids = (documents: HorseDocument[]) => documents.map((document) => document.documentId);

describe('the files table', () => {
  it('cycles a header through ascending, descending and back to the newest day first', () => {
    let sorting = DEFAULT_SORT;
    const seen = [1, 2, 3].map(() => (sorting = nextSorting(sorting, 'name')));
    expect(seen).toEqual([
      { id: 'name', desc: false },
      { id: 'name', desc: true },
      { id: 'date', desc: true },
    ]);
  });

  it('finds a document by a word of a key finding, its category text or its day', () => {
    const documents = [
      doc('a', '2025-03-01', { keyFindings: ['Batch EQ-4471'] }),
      doc('b', '2025-04-01', { category: 'invoice' }),
      doc('c', '2025-05-01'),
    ];
    const found = (search: string) => ids(visibleDocuments(documents, search, DEFAULT_SORT, t, 'en-GB'));
    expect(found('eq-4471')).toEqual(['a']);
    expect(found(' INVOICE ')).toEqual(['b']);
    expect(found('1 May 2025')).toEqual(['c']);
    expect(found('')).toEqual(['c', 'b', 'a']);
  });

  it('puts the oldest of eleven documents on the second page', () => {
    const documents = Array.from({ length: 11 }, (_, i) => doc(`d${i}`, `2025-01-${String(i + 10)}`));
    const rows = visibleDocuments(documents, '', DEFAULT_SORT, t, 'en');
    expect(ids(rows.slice(PAGE_SIZE))).toEqual(['d0']);
  });

  it('sorts and shows a document without a date by the day it was stored, whatever the zone', () => {
    const undated = doc('u', '', { documentDate: null });
    expect(ids(visibleDocuments([doc('x', '2024-12-31'), undated], '', DEFAULT_SORT, t, 'en'))).toEqual([
      'u',
      'x',
    ]);
    expect(dayText(undated, 'en-GB', 'medium')).toBe('1 Jan 2025');
    expect(dayText(doc('d', '2025-03-01'), 'en-GB', 'medium')).toBe('1 Mar 2025');
  });
});
