// Payloads of the events that the native side emits to the page, by event name. Events missing here
// can still be listened to; their payload is then `unknown`. The native test
// `command_names_test.cpp` holds this list against the events the native side emits.

export interface UploadProgress {
  clientUploadId: string;
  uploadedBytes: number;
  totalBytes: number;
  retrying: boolean;
}

/** What Apple's loopback server received: the identity token and the names Apple sent. */
export interface AppleOAuthToken {
  id_token: string;
  user: { name: { firstName: string | null; lastName: string | null } };
}

export interface NativeEvents {
  'analysis-upload-progress': UploadProgress;
  /** A deep link or a second launch's link, one URL per event. */
  'deep-link': string;
  /** The URLs the deep-link plug-in received. */
  'deep-link://new-url': string[];
  /** Google's authorization code, from the attempt whose state matched. */
  'google-oauth-code': string;
  /** Google's identity token, from the attempt whose state matched. */
  'google-oauth-token': string;
  'apple-oauth-token': AppleOAuthToken;
}

export type EventPayload<E extends string> = E extends keyof NativeEvents ? NativeEvents[E] : unknown;
