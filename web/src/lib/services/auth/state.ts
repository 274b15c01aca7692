// Who is signed in, as every page reads it. The tokens are held here in memory only; the native
// token store keeps them on disk.

import { get, writable } from 'svelte/store';
import { writeSavedProfile } from './saved-profile';
import { isTokenExpired, userIdFromToken } from './token';

/** The signed-in user: the backend's sign-in answer, taken as it is, with its tokens. */
export interface AuthUser {
  token: string;
  refreshToken: string;
  username: string;
  email: string;
  isEmailVerified: boolean;
  requiresUsername?: boolean;
  [field: string]: unknown;
}

export type AuthSessionStatus = 'authenticated' | 'unauthenticated' | 'temporarily-unavailable';

/** What the native token store answers. */
export interface SessionTokens {
  token: string;
  refreshToken: string;
  expiresAt?: number;
  userId?: string | null;
  email?: string | null;
}

/** "Usable" everywhere in the session: the token does not expire within this many seconds. */
export const EXPIRY_MARGIN_SECONDS = 60;

export const currentUser = writable<AuthUser | null>(null);
export const authSessionStatus = writable<AuthSessionStatus>('unauthenticated');
export const sessionRestored = writable(false);
export const sessionRecoveryActive = writable(false);

/** A session that ended because the backend refused to renew it, rather than by a sign-out. */
export interface LostSession {
  /** The account it belonged to, when its token named one. */
  userId: string | null;
}

/** Set while the user has to sign in again after losing their session; null otherwise. */
export const lostSession = writable<LostSession | null>(null);

/** Sets the signed-in user and saves the profile (without tokens). */
export function setCurrentUser(user: AuthUser): void {
  currentUser.set(user);
  writeSavedProfile(user);
}

export const isUsableToken = (token: unknown): boolean => !isTokenExpired(token, EXPIRY_MARGIN_SECONDS);

/** The access token held in memory, or null; never touches the network. */
export const getToken = (): string | null => get(currentUser)?.token || null;

/** True when a token is held that does not expire within the next 60 seconds. */
export const isAuthenticated = (): boolean => isUsableToken(getToken());

/** The user id of a token (by default the current one), or null. */
export const getCurrentUserId = (token: string | null = getToken()): string | null =>
  token ? userIdFromToken(token) : null;
