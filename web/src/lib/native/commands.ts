// The application's own native commands by their native name, with the arguments they take and the
// JSON they answer. Keys of arguments and results are camelCase, as the native side writes them.
// A module that adds a command adds its entry here and a camelCase wrapper beside it.

import type { Channel } from './core';
import type { FrameExtractOpts, FrameValidationResult, ValidationProgress } from './video';

/** The sign-in record of the native token store, every key present. */
export interface AuthTokenRecord {
  token: string;
  refreshToken: string;
  /** Milliseconds since the Unix epoch. */
  expiresAt: number;
  userId: string | null;
  email: string | null;
  apiBaseUrl: string | null;
}

export interface StoreAuthTokensRequest {
  token: string;
  refreshToken: string;
  userId?: string | null;
  email?: string | null;
  apiBaseUrl?: string | null;
}

/** The API base URL the token commands refresh against; the stored one when absent. */
export interface ApiBaseRequest {
  apiBaseUrl?: string | null;
}

export interface NativeApiRequest {
  apiBaseUrl?: string | null;
  endpoint: string;
  method: string;
  body: unknown;
  requiresAuth: boolean;
}

export interface NativeUploadRequest {
  apiBaseUrl?: string | null;
  localVideoPath: string;
  fileName: string;
  clientUploadId: string;
  horseId: string;
  direction: string;
  gait: string;
  fps?: number | null;
}

/**
 * One statement of an offline database write: positional parameters `$1`, `$2` ... take `values`
 * in order. The list form [query, values] is accepted too; then both elements must be present.
 */
export interface OfflineSqlStatement {
  query: string;
  /** Absent or null: no values. Numbers bind as REAL, booleans as 1/0, lists and objects as JSON. */
  values?: readonly unknown[] | null;
}

export interface Commands {
  take_pending_native_crash: { args: Record<string, never>; result: unknown };
  store_auth_tokens: { args: { request: StoreAuthTokensRequest }; result: AuthTokenRecord };
  get_auth_token: { args: { request: ApiBaseRequest }; result: AuthTokenRecord };
  get_stored_auth_tokens: { args: Record<string, never>; result: AuthTokenRecord | null };
  refresh_auth_token: { args: { request: ApiBaseRequest }; result: AuthTokenRecord };
  start_auth_refresh_scheduler: { args: { request: ApiBaseRequest }; result: null };
  stop_auth_refresh_scheduler: { args: Record<string, never>; result: null };
  clear_auth_tokens: { args: Record<string, never>; result: null };
  offline_db_transaction: { args: { dbPath: string; statements: OfflineSqlStatement[] }; result: null };
  native_api_request: { args: { request: NativeApiRequest }; result: unknown };
  native_upload_analysis_video: { args: { request: NativeUploadRequest }; result: unknown };
  validate_video_frames: {
    args: { path: string; opts: FrameExtractOpts; onProgress: Channel<ValidationProgress> };
    result: FrameValidationResult;
  };
}

export type CommandName = keyof Commands;
export type CommandArgs<K extends CommandName> = Commands[K]['args'];
export type CommandResult<K extends CommandName> = Commands[K]['result'];
