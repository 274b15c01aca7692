// What an administrator does to one analysis on behalf of its owner: the calls of the result page's
// administration panel and of its move dialog, and the small rules they share. The backend checks
// the role of every call again; the panel only hides the tools from everyone else.

import { apiRequest } from '$lib/api/request';
import { advancedCache, CacheKeys, CacheTags } from '$lib/services/cache';
import { revalidateResources } from '$lib/utils/change-signals.svelte';
import { parseBackendInstant } from '$lib/utils/backend-dates';
import { ANALYSES } from '../listing/types';
import { analysisPath } from '../listing/paths';

export interface AdminOwner {
  userId: string;
  email: string;
  firstName?: string | null;
  lastName?: string | null;
  username?: string | null;
}

export interface AdminInfo {
  resultVersion: number;
  edited: boolean;
  noticeDueAt?: string | null;
  sourceAnalysisId?: string | null;
  reanalyses: { analysisId: string; completedAt?: string | null; status: string }[];
  owner?: AdminOwner | null;
  ownerHorses: { horseId: string; name: string }[];
  horseAnalyses: {
    analysisId: string;
    createdAt?: string | null;
    gait?: string | null;
    status?: string | null;
  }[];
}

export interface HorseSearchItem {
  horseId: string;
  name: string;
  breed?: string | null;
  owner?: AdminOwner | null;
  analysisCount: number;
}

export const MOVE_REASONS = ['not_found', 'private_reanalysis', 'not_finished', 'already_there'] as const;
export type MoveReason = (typeof MOVE_REASONS)[number];

export interface MoveResult {
  moved: string[];
  skipped: { reason: string }[];
  noticeDueAt?: string | null;
}

export const GAIT_CHOICES = ['walk', 'trot', 'canter', 'unknown'] as const;
export const DIRECTION_CHOICES = ['left_to_right', 'right_to_left', 'unknown'] as const;

export const getAdminInfo = (id: string): Promise<AdminInfo> =>
  apiRequest<AdminInfo>(analysisPath(id, '/admin-info'));

export const replaceResult = (id: string, document: Record<string, unknown>): Promise<unknown> =>
  apiRequest(analysisPath(id, '/result/revision'), { method: 'PUT', body: document });

export const restoreResult = (id: string): Promise<unknown> =>
  apiRequest(analysisPath(id, '/result/revision/restore'), { method: 'POST' });

export const reanalysePrivately = (id: string): Promise<{ analysisId: string }> =>
  apiRequest<{ analysisId: string }>(analysisPath(id, '/reanalyze?target=admin'), { method: 'POST' });

export const sendToUser = (id: string): Promise<{ notified: boolean; analysisId: string }> =>
  apiRequest(analysisPath(id, '/send-to-user'), { method: 'POST' });

export async function searchHorses(
  body: { search: string } | { ownerId: string },
): Promise<HorseSearchItem[]> {
  const answer = await apiRequest<{ items?: HorseSearchItem[] }>('/horses/manage/search', {
    method: 'POST',
    body,
  });
  return answer.items ?? [];
}

/** A horse of any user, as an administrator's horse picker lists it. */
export interface OwnedHorse {
  horseId: string;
  name: string;
  ownerId?: string;
  ownerLabel: string;
  [field: string]: unknown;
}

// The owner's full name, else the user name, then the e-mail address: enough to tell apart two
// horses of the same name.
function ownerLabelOf(owner: AdminOwner | null | undefined): string {
  if (!owner) return '';
  const name = [owner.firstName, owner.lastName].filter(Boolean).join(' ').trim() || owner.username || '';
  return `${name} · ${owner.email}`;
}

/** Administrators' search over every user's horses, by name. */
export async function searchAllHorses(search: string): Promise<OwnedHorse[]> {
  return (await searchHorses({ search })).map((item) => ({
    horseId: item.horseId,
    name: item.name,
    ...(item.owner?.userId ? { ownerId: item.owner.userId } : {}),
    ownerLabel: ownerLabelOf(item.owner),
  }));
}

/**
 * Moves the analyses and drops every cached answer that still shows them where they were: the list,
 * both horses' lists, the moved records and the calendars.
 */
export async function moveAnalyses(
  analysisIds: readonly string[],
  horseId: string,
  fromHorseId: string | undefined,
): Promise<MoveResult> {
  const result = await apiRequest<MoveResult>('/analyses/manage/move', {
    method: 'POST',
    body: { analysisIds, horseId },
  });
  const keys = [
    CacheKeys.ANALYSES,
    CacheKeys.HORSE_ANALYSES(horseId),
    ...(fromHorseId ? [CacheKeys.HORSE_ANALYSES(fromHorseId)] : []),
    ...result.moved.map((id) => CacheKeys.ANALYSIS_DETAIL(id)),
  ];
  await Promise.all(keys.map((key) => advancedCache.delete(key).catch(() => undefined)));
  await advancedCache.clear(CacheTags.CALENDAR).catch(() => undefined);
  revalidateResources(ANALYSES);
  return result;
}

/** A JSON text as a result document: only an object qualifies, never an array, number or null. */
export function parseResultDocument(text: string): Record<string, unknown> | null {
  try {
    const value: unknown = JSON.parse(text);
    return typeof value === 'object' && value !== null && !Array.isArray(value)
      ? (value as Record<string, unknown>)
      : null;
  } catch {
    return null;
  }
}

const two = (n: number) => String(n).padStart(2, '0');

/** The instant as the text of a local date-time field ("2026-03-01T10:15"); empty when unreadable. */
export function localDateTimeText(text: string | null | undefined): string {
  const date = parseBackendInstant(text);
  if (!date) return '';
  return `${date.getFullYear()}-${two(date.getMonth() + 1)}-${two(date.getDate())}T${two(date.getHours())}:${two(date.getMinutes())}`;
}

/** Hours and minutes of the instant in local time, two digits each. */
export function localClock(text: string | null | undefined): string {
  const date = parseBackendInstant(text);
  return date ? `${two(date.getHours())}:${two(date.getMinutes())}` : '';
}

export interface DetailFields {
  gait: string;
  direction: string;
  recordedAt: string;
}

/** The fields that differ from the analysis, as the details call takes them. */
export function detailChanges(
  fields: DetailFields,
  analysis: { gait?: string; direction?: string; createdAt?: string },
): Record<string, string> {
  const changes: Record<string, string> = {};
  if (fields.gait && fields.gait !== analysis.gait) changes.gait = fields.gait;
  if (fields.direction && fields.direction !== analysis.direction) changes.direction = fields.direction;
  if (fields.recordedAt && fields.recordedAt !== localDateTimeText(analysis.createdAt)) {
    const local = new Date(fields.recordedAt);
    if (!Number.isNaN(local.getTime())) changes.createdAt = local.toISOString();
  }
  return changes;
}

/** First and last name, else the user name, then " · " and the e-mail address. */
export function ownerText(owner: AdminOwner | null | undefined): string {
  if (!owner) return '';
  const name = `${owner.firstName ?? ''} ${owner.lastName ?? ''}`.trim() || owner.username || '';
  return `${name} · ${owner.email}`;
}
