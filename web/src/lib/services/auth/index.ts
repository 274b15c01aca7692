// The auth session: who is signed in, valid access tokens, restore at start, sign-out.

export {
  ACCOUNT_RESET_ORDER,
  registerAccountReset,
  registerUploadQueueActivation,
  type AccountReset,
  type AccountResetName,
  type UploadQueueActivation,
} from './account-reset';
export {
  AuthSessionExpiredError,
  AuthTemporarilyUnavailableError,
  EmailVerificationError,
  isSessionExpiredFailure,
} from './errors';
export { getValidAuthToken, refreshCurrentSession, refreshToken, type RefreshedTokens } from './refresh';
export {
  ensureAuthenticated,
  getAuthenticationStatus,
  initializeAuth,
  recoverSessionInBackground,
  restoreStoredSession,
  type StatusOptions,
} from './restore';
export { SAVED_PROFILE_KEY } from './saved-profile';
export {
  BLOCK_DEEP_LINK_KEY,
  expireSession,
  keptAtSignIn,
  logout,
  logoutAndReload,
  resetAccountScopedState,
  waitForLogout,
} from './sign-out';
export {
  authSessionStatus,
  currentUser,
  getCurrentUserId,
  getToken,
  isAuthenticated,
  lostSession,
  sessionRecoveryActive,
  sessionRestored,
  setCurrentUser,
  type AuthSessionStatus,
  type AuthUser,
  type LostSession,
  type SessionTokens,
} from './state';
export {
  activateUploadQueueForUser,
  adoptStoredSession,
  loadStoredSession,
  readNativeTokens,
  startTokenRefreshTimer,
  stopTokenRefreshTimer,
  storeSessionTokens,
} from './stored-session';
export { isTokenExpired } from './token';
