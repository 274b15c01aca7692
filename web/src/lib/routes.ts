// Every address of the interface, built in one place. Ids are percent-encoded, so that an id read
// from the backend, a link or a notification always stays one path segment.

const segment = (id: string): string => encodeURIComponent(id);

export const routes = {
  signIn: () => '/',
  home: () => '/app',
  account: () => '/app/account',
  admin: () => '/app/admin',
  analyses: () => '/app/analyses',
  keptVideo: (id: string) => `/app/analyses/kept/${segment(id)}`,
  newAnalysis: () => '/app/analyses/new',
  newAnalysisForHorse: (horseId: string) => `/app/analyses/new/${segment(horseId)}`,
  analysis: (id: string) => `/app/analyses/${segment(id)}`,
  analysisPoints: (id: string) => `/app/analyses/${segment(id)}/points`,
  calendar: () => '/app/calendar',
  chat: () => '/app/chat',
  files: () => '/app/files',
  help: () => '/app/help',
  horses: () => '/app/horses',
  horse: (id: string) => `/app/horses/${segment(id)}`,
  horseCompare: (id: string) => `/app/horses/${segment(id)}/compare`,
  info: () => '/app/info',
  settings: () => '/app/settings',
  user: () => '/app/user',
  badges: () => '/app/user/badges',
  confirmEmailChange: () => '/confirm-email-change',
  resetPassword: () => '/resetpassword',
  resetPasswordConfirm: () => '/resetpassword/confirm',
  resetPasswordLogout: () => '/resetpassword/logout',
  setUsername: () => '/set-username',
  sharedAnalysis: () => '/shared-analysis',
  signUp: () => '/signup',
  signUpEmail: () => '/signup/email',
  transferHorse: () => '/transfer-horse',
  verifyEmail: () => '/verify-email',
} as const;

/** The prefix of every page that needs a signed-in user. */
export const APP_AREA_PREFIX = '/app';
/** The prefix of the sign-up pages, which a signed-in user has no use for. */
export const SIGN_UP_PREFIX = '/signup';
