// For tests: queued changes as the horse and diary services make them.

import type { NewChange } from './types';

export const horseCreate = (tempId: string, name = 'Aurora'): NewChange => ({
  entityType: 'horse',
  entityId: tempId,
  operation: 'create',
  endpoint: '/horses',
  method: 'POST',
  body: { name },
  tempId,
});

export const horseUpdate = (horseId: string, body: unknown = {}): NewChange => ({
  entityType: 'horse',
  entityId: horseId,
  operation: 'update',
  endpoint: `/horses/${horseId}`,
  method: 'PUT',
  body,
});

export const horseDelete = (horseId: string): NewChange => ({
  entityType: 'horse',
  entityId: horseId,
  operation: 'delete',
  endpoint: `/horses/${horseId}`,
  method: 'DELETE',
});

export const diaryCreate = (horseId: string, tempId: string): NewChange => ({
  entityType: 'diary',
  entityId: tempId,
  operation: 'create',
  endpoint: `/horses/${horseId}/diaries`,
  method: 'POST',
  body: { horseId, category: 'vet', field1: `about ${horseId}` },
  tempId,
});

export const diaryDelete = (horseId: string, diaryId: string): NewChange => ({
  entityType: 'diary',
  entityId: diaryId,
  operation: 'delete',
  endpoint: `/horses/${horseId}/diaries/${diaryId}`,
  method: 'DELETE',
});
