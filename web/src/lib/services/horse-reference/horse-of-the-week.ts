// The community horse of the week shown on the home page (read without sign-in), and its choice by
// an administrator.

import { apiRequest } from '$lib/api/request';
import { advancedCache } from '$lib/services/cache';

/** The horse of the week as the home page shows it. */
export interface HorseOfTheWeek {
  horseName: string;
  /** An absolute picture address, or null. */
  horseImagePath: string | null;
  breed?: string | null;
  age?: number | null;
  color?: string | null;
  gender?: string | null;
  [field: string]: unknown;
}

interface Envelope<T> {
  success?: boolean;
  data?: T;
  message?: string;
}

const CURRENT_KEY = 'current-horse-of-the-week';
const CURRENT_TTL_MS = 60 * 60 * 1000;

/** This week's horse, or null when none is chosen or it cannot be read; never fails. */
export async function getHorseOfTheWeek(useCache = true): Promise<HorseOfTheWeek | null> {
  const read = () =>
    apiRequest<Envelope<HorseOfTheWeek>>('/get-current-horse-of-the-week', { requiresAuth: false });
  try {
    const answer = useCache
      ? await advancedCache.withCache(CURRENT_KEY, read, { ttl: CURRENT_TTL_MS })
      : await read();
    return answer.success === true ? (answer.data ?? null) : null;
  } catch (error) {
    console.warn('Failed to fetch horse of the week:', error);
    return null;
  }
}

/**
 * Chooses the horse of the week that starts on `weekStartDate` (year-month-day). Fails with the
 * backend's message when it refuses.
 */
export async function selectHorseOfTheWeek(
  horseId: string,
  weekStartDate: string,
  notes?: string | null,
): Promise<Record<string, unknown>> {
  try {
    const answer = await apiRequest<Envelope<Record<string, unknown>>>('/manual-select-horse-of-the-week', {
      method: 'POST',
      body: { horseId, weekStartDate, ...(notes ? { notes } : {}) },
    });
    if (answer.success !== true) throw new Error(answer.message || 'Failed to select horse of the week');
    await Promise.all(
      [CURRENT_KEY, `horse-of-the-week-${weekStartDate}`, 'horse-of-the-week-current-week'].map((key) =>
        advancedCache.delete(key),
      ),
    );
    return answer.data ?? {};
  } catch (error) {
    console.error('Failed to select horse of the week:', error);
    throw error;
  }
}
