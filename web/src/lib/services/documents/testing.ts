// A stored document for tests: a read vaccination certificate of Aurora, changed by `fields`.

import type { HorseDocument } from './types';

export const horseDocument = (fields: Partial<HorseDocument> = {}): HorseDocument => ({
  documentId: 'd1',
  horseId: 'own',
  horseName: 'Aurora',
  displayName: 'Certificate',
  originalFileName: 'cert.pdf',
  contentType: 'application/pdf',
  sizeBytes: 2048,
  category: 'vaccination',
  documentDate: '2025-03-01',
  indexStatus: 'indexed',
  uploadedByUserId: 'someone',
  createdAt: '2025-03-01T10:00:00Z',
  ...fields,
});
