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
