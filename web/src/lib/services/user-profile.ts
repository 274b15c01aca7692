// The signed-in user's own profile as the backend keeps it.

import { apiRequest } from '$lib/api/request';
import { advancedCache, CacheKeys } from '$lib/services/cache';

export interface UserRole {
  roleName: string;
}

export interface UserProfile {
  userId: string;
  username: string;
  firstName?: string | null;
  lastName?: string | null;
  email: string;
  isEmailVerified: boolean;
  isActive: boolean;
  createdAt?: string | null;
  lastLoginAt?: string | null;
  userRoles?: UserRole[] | null;
  fullname?: string | null;
  preferredCurrency?: string | null;
  [field: string]: unknown;
}

const ADMIN_ROLES = new Set(['Admin', 'SuperAdmin']);

/** True when one of the profile's roles makes its user an administrator. */
export const isAdministrator = (profile: Pick<UserProfile, 'userRoles'> | null | undefined): boolean =>
  (profile?.userRoles ?? []).some((role) => ADMIN_ROLES.has(role.roleName));

const fetchUserProfile = (): Promise<UserProfile> => apiRequest<UserProfile>('/users/me');

/** Reads the profile of the signed-in user, from the cache unless `useCache` is false. */
export function getUserProfile(useCache = true): Promise<UserProfile> {
  return useCache ? advancedCache.withCache(CacheKeys.USER_PROFILE, fetchUserProfile) : fetchUserProfile();
}

/** The fields of the profile that its owner changes. */
export interface ProfileChanges {
  username?: string;
  firstName?: string;
  lastName?: string;
}

/** A pending change of the account's e-mail address, as the backend reports it. */
export interface EmailChangeStatus {
  hasPendingChange: boolean;
  currentEmail?: string | null;
  newEmail?: string | null;
  expiresAt?: string | null;
}

const userPath = (userId: string): string => `/users/${encodeURIComponent(userId)}`;

// Every cached copy of the account's records, so that no page shows the account as it was.
const forgetCachedUser = (userId: string): Promise<unknown> =>
  Promise.all(
    [CacheKeys.USER_PROFILE, `user-${userId}`, 'all-users'].map((key) => advancedCache.delete(key)),
  );

export async function updateUserProfile(userId: string, changes: ProfileChanges): Promise<UserProfile> {
  const answer = await apiRequest<UserProfile>(userPath(userId), { method: 'PUT', body: changes });
  await forgetCachedUser(userId);
  return answer;
}

export async function deleteUser(userId: string): Promise<unknown> {
  const answer = await apiRequest(userPath(userId), { method: 'DELETE' });
  await forgetCachedUser(userId);
  return answer;
}

export const changePassword = (
  userId: string,
  currentPassword: string,
  newPassword: string,
): Promise<unknown> =>
  apiRequest(`${userPath(userId)}/password`, { method: 'PUT', body: { currentPassword, newPassword } });

export const requestEmailChange = (userId: string, newEmail: string): Promise<unknown> =>
  apiRequest(`${userPath(userId)}/change-email`, { method: 'POST', body: { newEmail } });

export const getEmailChangeStatus = (userId: string): Promise<EmailChangeStatus> =>
  apiRequest<EmailChangeStatus>(`${userPath(userId)}/email-change-status`);
