// The crash record that the native core leaves when it panicked during an earlier run.

import { invoke } from './core';

/** What the native crash recorder writes; the command answers whatever JSON the file held. */
export interface NativeCrashRecord {
  kind: 'native_panic';
  location: string;
  timestampMs: number;
}

/** Hands the pending record out once and removes it; null when there is none. */
export const takePendingNativeCrash = (): Promise<unknown> => invoke('take_pending_native_crash');
