// The signed-in user's own profile as the backend keeps it.

import { apiRequest } from '$lib/api/request';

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
  [field: string]: unknown;
}

const ADMIN_ROLES = new Set(['Admin', 'SuperAdmin']);

/** True when one of the profile's roles makes its user an administrator. */
export const isAdministrator = (profile: Pick<UserProfile, 'userRoles'> | null | undefined): boolean =>
  (profile?.userRoles ?? []).some((role) => ADMIN_ROLES.has(role.roleName));

/**
 * Reads the profile of the signed-in user. `useCache` false always asks the backend.
 * FIXME: answer from the advanced cache (under USER_PROFILE) unless `useCache` is false.
 */
export function getUserProfile(_useCache = true): Promise<UserProfile> {
  return apiRequest<UserProfile>('/users/me');
}
