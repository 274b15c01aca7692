// Every address of the interface, built in one place and answered resolved: with the base path in
// front, as SvelteKit's `resolve` gives it, so that links and `goto` take them as they are. Ids
// are percent-encoded, so that an id read from the backend, a link or a notification always stays
// one path segment.
//
// The paths are not handed to `resolve` whole: it would read an id such as "(a)" or "[b]" as part
// of a route id, and it refuses an empty one. It resolves the root instead, which gives the prefix.

import { resolve } from '$app/paths';
import type { Pathname, ResolvedPathname } from '$app/types';

const segment = (id: string): string => encodeURIComponent(id);

/** A path of the interface (checked against its pages) with a query string, resolved. */
const address = (path: Pathname, search = ''): ResolvedPathname =>
  `${resolve('/').slice(0, -1)}${path}${search}` as ResolvedPathname;

/** A query string ("?a=1&b=2", or "" when no value is set) of the values that are set, encoded. */
export function query(values: Readonly<Record<string, string | null | undefined>>): string {
  const pairs = Object.entries(values).flatMap(([name, value]) =>
    value === null || value === undefined ? [] : [`${name}=${encodeURIComponent(value)}`],
  );
  return pairs.length > 0 ? `?${pairs.join('&')}` : '';
}

// Each address takes, last, an optional query string: one made by `query`, or the page's own.
export const routes = {
  signIn: (search?: string) => address('/', search),
  home: (search?: string) => address('/app', search),
  account: (search?: string) => address('/app/account', search),
  admin: (search?: string) => address('/app/admin', search),
  analyses: (search?: string) => address('/app/analyses', search),
  keptVideo: (id: string, search?: string) => address(`/app/analyses/kept/${segment(id)}`, search),
  newAnalysis: (search?: string) => address('/app/analyses/new', search),
  newAnalysisForHorse: (horseId: string, search?: string) =>
    address(`/app/analyses/new/${segment(horseId)}`, search),
  analysis: (id: string, search?: string) => address(`/app/analyses/${segment(id)}`, search),
  analysisPoints: (id: string, search?: string) => address(`/app/analyses/${segment(id)}/points`, search),
  calendar: (search?: string) => address('/app/calendar', search),
  chat: (search?: string) => address('/app/chat', search),
  files: (search?: string) => address('/app/files', search),
  help: (search?: string) => address('/app/help', search),
  horses: (search?: string) => address('/app/horses', search),
  horse: (id: string, search?: string) => address(`/app/horses/${segment(id)}`, search),
  horseCompare: (id: string, search?: string) => address(`/app/horses/${segment(id)}/compare`, search),
  info: (search?: string) => address('/app/info', search),
  settings: (search?: string) => address('/app/settings', search),
  user: (search?: string) => address('/app/user', search),
  badges: (search?: string) => address('/app/user/badges', search),
  confirmEmailChange: (search?: string) => address('/confirm-email-change', search),
  resetPassword: (search?: string) => address('/resetpassword', search),
  resetPasswordConfirm: (search?: string) => address('/resetpassword/confirm', search),
  resetPasswordLogout: (search?: string) => address('/resetpassword/logout', search),
  setUsername: (search?: string) => address('/set-username', search),
  sharedAnalysis: (search?: string) => address('/shared-analysis', search),
  signUp: (search?: string) => address('/signup', search),
  signUpEmail: (search?: string) => address('/signup/email', search),
  transferHorse: (search?: string) => address('/transfer-horse', search),
  verifyEmail: (search?: string) => address('/verify-email', search),
} as const;

/**
 * A path of the interface that came from outside (a notification, a script), which the caller has
 * checked to be one, resolved like the addresses above.
 */
export const outsidePath = (path: string): ResolvedPathname =>
  `${resolve('/').slice(0, -1)}${path}` as ResolvedPathname;

/** The prefix of every page that needs a signed-in user. */
export const APP_AREA_PREFIX = '/app';
/** The prefix of the sign-up pages, which a signed-in user has no use for. */
export const SIGN_UP_PREFIX = '/signup';
