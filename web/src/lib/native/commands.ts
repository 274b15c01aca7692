// The application's own native commands by their native name, with the arguments they take and the
// JSON they answer. Keys of arguments and results are camelCase, as the native side writes them.
// A module that adds a native command adds its entry here and a camelCase wrapper beside it; the
// native test `command_names_test.cpp` holds this list against the native command table.

import type { Channel } from './core';
import type { ExtractedFrames } from './frames';
import type {
  EncodeOverlayVideoRequest,
  FrameExtractOpts,
  FrameValidationResult,
  TrimVideoRequest,
  ValidationProgress,
} from './video';

/** The sign-in record, in the native side's member order. */
export interface AuthTokenData {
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

/** The base URL falls back to the one stored with the tokens. */
export interface AuthBaseRequest {
  apiBaseUrl?: string | null;
}

export interface NativeApiRequest {
  apiBaseUrl?: string | null;
  endpoint: string;
  method: string;
  body?: unknown;
  requiresAuth?: boolean | null;
  /** Sent as `Idempotency-Key`: a repeated key gets the answer to its first use. */
  idempotencyKey?: string | null;
}

export interface UploadAnalysisVideoRequest {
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

type NoArgs = Record<string, never>;

export interface Commands {
  take_pending_native_crash: { args: NoArgs; result: unknown };
  store_auth_tokens: { args: { request: StoreAuthTokensRequest }; result: AuthTokenData };
  get_auth_token: { args: { request: AuthBaseRequest }; result: AuthTokenData };
  get_stored_auth_tokens: { args: NoArgs; result: AuthTokenData | null };
  refresh_auth_token: { args: { request: AuthBaseRequest }; result: AuthTokenData };
  start_auth_refresh_scheduler: { args: { request: AuthBaseRequest }; result: null };
  stop_auth_refresh_scheduler: { args: NoArgs; result: null };
  clear_auth_tokens: { args: NoArgs; result: null };
  offline_db_transaction: { args: { dbPath: string; statements: OfflineSqlStatement[] }; result: null };
  /** Moves `offline.db` and its log files aside; answers the new file name, or null when nothing moved. */
  offline_db_set_aside: { args: { unlessRegularFile?: boolean }; result: string | null };
  /** The backend's JSON answer; `{}` for an empty body, `{ message }` for a text body. */
  native_api_request: { args: { request: NativeApiRequest }; result: unknown };
  /** The backend's answer to the completed upload, or `{ analysisId, status: 'in_queue' }`. */
  native_upload_analysis_video: { args: { request: UploadAnalysisVideoRequest }; result: unknown };
  /** Starts Google's loopback server for one attempt; answers its port. */
  start_google_oauth_server: { args: { state: string }; result: number };
  /** Starts Apple's loopback server for one attempt; answers its port. */
  start_apple_oauth_server: { args: { nonce: string }; result: number };
  validate_video_frames: {
    args: { path: string; opts: FrameExtractOpts; onProgress: Channel<ValidationProgress> };
    result: FrameValidationResult;
  };
  extract_video_frames: { args: { url: string; key: string }; result: ExtractedFrames };
  /** The written file's full path. */
  save_pdf_to_downloads: { args: { pdfData: number[]; filename: string }; result: string };
  /** Both answer `outputPath` unchanged. */
  trim_video: { args: TrimVideoRequest; result: string };
  transcode_video_for_compatibility: { args: { inputPath: string; outputPath: string }; result: string };
  encode_overlay_video: { args: EncodeOverlayVideoRequest; result: string };
  // Commands of the phone editions: the capability refuses them before they run.
  system_share_text: { args: { text: string }; result: never };
  system_share_file: { args: { path: string }; result: never };
  set_keep_screen_on: { args: { enabled: boolean }; result: null };
  set_video_fullscreen: { args: { enabled: boolean }; result: null };
  request_app_review: { args: NoArgs; result: null };
  get_fcm_token: { args: NoArgs; result: { token: null } };
  are_notifications_enabled: { args: NoArgs; result: boolean };
  request_notification_permission: { args: NoArgs; result: null };
  open_notification_settings: { args: NoArgs; result: null };
  set_notification_badge_count: { args: { count: number }; result: null };
  sign_in_with_apple: { args: NoArgs; result: never };
  start_ios_camera_recording: {
    args: {
      destPath: string;
      stableCameraWarning: string;
      rotatePrompt: string;
      cancelLabel: string;
      retryLabel: string;
      levelLabels: string;
    };
    result: never;
  };
}

export type CommandName = keyof Commands;
export type CommandArgs<K extends CommandName> = Commands[K]['args'];
export type CommandResult<K extends CommandName> = Commands[K]['result'];
