// The administrators' list of registered users, a page at a time.

import { ApiClientError } from '$lib/api/errors';
import { apiRequest } from '$lib/api/request';

export type UserSort = 'newest' | 'lastLogin';

export interface AdminUser {
  userId: string;
  username: string;
  email: string;
  firstName?: string | null;
  lastName?: string | null;
  isActive: boolean;
  lastLoginAt?: string | null;
  createdAt?: string | null;
  horseCount: number;
  analysisCount: number;
}

export interface AdminUsersPage {
  items: AdminUser[];
  page: number;
  pageSize: number;
  total: number;
}

export const INVALID_PAGE = 'Invalid admin users page';
export const INVALID_PAGE_IDENTIFIERS = 'Invalid admin users page identifiers';

const isCount = (value: unknown, least: number): value is number =>
  typeof value === 'number' && Number.isSafeInteger(value) && value >= least;

// The list and its paging come straight into the page's arithmetic and keyed rows; an answer that
// does not add up is refused rather than shown wrong.
function checkedPage(answer: unknown, page: number): AdminUsersPage {
  const candidate = (answer ?? {}) as Partial<Record<keyof AdminUsersPage, unknown>>;
  const { items, pageSize, total } = candidate;
  if (
    !Array.isArray(items) ||
    candidate.page !== page ||
    !isCount(candidate.page, 0) ||
    !isCount(pageSize, 1) ||
    items.length > pageSize ||
    !isCount(total, 0)
  ) {
    throw new Error(INVALID_PAGE);
  }
  const ids = items.map((item) => (item as { userId?: unknown } | null)?.userId);
  if (ids.some((id) => typeof id !== 'string' || id === '') || new Set(ids).size !== ids.length) {
    throw new Error(INVALID_PAGE_IDENTIFIERS);
  }
  return { items: items as AdminUser[], page, pageSize, total };
}

/** One page of the users whose names, e-mail or id hold `search`. Fails with `ApiClientError`. */
export async function searchUsers(page: number, search: string, sort: UserSort): Promise<AdminUsersPage> {
  const answer = await apiRequest<unknown>('/users/manage/search', {
    method: 'POST',
    body: { page, search, sort },
  });
  return checkedPage(answer, page);
}

/** The shown name of a user: first and last name, else the user name. */
export function adminUserName(user: Pick<AdminUser, 'firstName' | 'lastName' | 'username'>): string {
  return `${user.firstName ?? ''} ${user.lastName ?? ''}`.trim() || user.username;
}

/** The first and last position of the page among all results, counted from 1. */
export function pageRange(page: Pick<AdminUsersPage, 'page' | 'pageSize' | 'total'>): {
  first: number;
  last: number;
} {
  return {
    first: (page.page - 1) * page.pageSize + 1,
    last: Math.min(page.page * page.pageSize, page.total),
  };
}

/** The key of the text shown when a page of users cannot be loaded. */
export function usersLoadErrorKey(error: unknown): string {
  const status = error instanceof ApiClientError ? error.status : null;
  if (status === 404) return 'admin.users.apiUpdateRequired';
  if (status === 403) return 'admin.users.accessRequired';
  return 'admin.users.loadError';
}
