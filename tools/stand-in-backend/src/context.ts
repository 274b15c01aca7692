import type { BlobStore } from './blob.js';
import type { Control } from './control.js';
import type { FileSigner } from './files.js';
import type { DemoFixtures } from './fixtures.js';
import type { NotificationHub } from './hub.js';
import type { IdempotencyKeys } from './idempotency.js';
import type { Outbox } from './outbox.js';
import type { Providers, ProviderClients } from './providers.js';
import type { SeedAccount, SeedAccounts } from './seed.js';
import type { Store } from './store.js';
import type { Timeline } from './timeline.js';
import type { Tokens } from './tokens.js';

export interface StandInOptions extends SeedAccounts {
  demo: SeedAccount;
  accessTokenSeconds: number;
  refreshTokenSeconds: number;
  minClientVersion: string;
  chunkSizeBytes: number;
  queueMs: number;
  processingMs: number;
  hubPath: string;
  hubPingMs: number;
  // `publicEndpoint`: the address that upload URLs name instead of `endpoint` (a proxy in front of
  // the blob store, for instance); the signature covers the path only, so both work.
  blob: { endpoint: string; accountName: string; accountKey: string; container: string; publicEndpoint?: string };
  // The repository's fixtures folder (the demo analysis files); the checkout's own by default.
  fixturesDir?: string;
  // The maker's web site that share links and e-mail links name; by default the origin the caller
  // reached the stand-in on (which also serves the site's blog feed).
  siteBaseUrl?: string;
  // The clients registered with the sign-in providers that the stand-in plays.
  providers: ProviderClients;
}

// What a test may change at run time through the control surface; a reset restores the values
// of the options.
export interface Settings {
  accessTokenSeconds: number;
  // The lifetime of the hub tokens that the application's negotiation hands out.
  hubTokenSeconds: number;
  chunkSizeBytes: number;
  blobPublicEndpoint: string | null;
  // The failure text that the next analysis to start ends with (taken by that analysis), or null.
  nextAnalysisFailure: string | null;
}

export interface Context {
  options: StandInOptions;
  settings: Settings;
  store: Store;
  tokens: Tokens;
  blob: BlobStore;
  hub: NotificationHub;
  control: Control;
  timeline: Timeline;
  files: FileSigner;
  fixtures: DemoFixtures;
  providers: Providers;
  outbox: Outbox;
  // The answers kept under the clients' idempotency keys.
  idempotency: IdempotencyKeys;
  // Rebuilds the seeded records and forgets tokens, sessions, scripted rules and idempotency keys.
  reset(): void;
}
