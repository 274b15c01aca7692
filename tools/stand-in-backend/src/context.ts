import type { BlobStore } from './blob.js';
import type { Control } from './control.js';
import type { NotificationHub } from './hub.js';
import type { DemoAccount } from './seed.js';
import type { Store } from './store.js';
import type { Timeline } from './timeline.js';
import type { Tokens } from './tokens.js';

export interface StandInOptions {
  demo: DemoAccount;
  accessTokenSeconds: number;
  refreshTokenSeconds: number;
  minClientVersion: string;
  chunkSizeBytes: number;
  queueMs: number;
  processingMs: number;
  hubPath: string;
  hubPingMs: number;
  blob: { endpoint: string; accountName: string; accountKey: string; container: string };
}

export interface Context {
  options: StandInOptions;
  store: Store;
  tokens: Tokens;
  blob: BlobStore;
  hub: NotificationHub;
  control: Control;
  timeline: Timeline;
  // Rebuilds the seeded records and forgets tokens, sessions and scripted rules.
  reset(): void;
}
