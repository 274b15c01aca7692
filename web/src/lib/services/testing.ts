// For tests: the offline services loaded afresh (each is one instance per page load), with a
// connectivity monitor the test controls.

import { vi } from 'vitest';
import { fakeToken, tokenExpiringIn } from '$lib/native/testing/fake-native';
import type { FakeDevice } from '$lib/native/testing';
import { currentUser } from './auth/state';
import type { ConnectionProblem, ConnectivityMonitor } from './connectivity';

type MonitorState = Pick<
  ConnectivityMonitor,
  'isOnline' | 'problem' | 'isChecking' | 'checkConnection' | 'onReconnect'
>;

export class FakeConnectivity implements MonitorState {
  isOnline = true;
  problem: ConnectionProblem | null = null;
  isChecking = false;
  checkConnection = vi.fn(() => Promise.resolve());
  #listeners = new Set<() => unknown>();

  onReconnect(listener: () => unknown): () => void {
    this.#listeners.add(listener);
    return () => this.#listeners.delete(listener);
  }

  reconnect(): void {
    this.isOnline = true;
    this.problem = null;
    for (const listener of this.#listeners) void listener();
  }
}

/** Wires the backend door as the start hook does, over the modules loaded since the last reset. */
export async function wireBackendAsAtStart(): Promise<void> {
  const { wireBackend } = await import('./startup/backend-wiring');
  wireBackend();
}

// The session's token, as the native token store answers it, so that backend calls carry it.
const SESSION_TOKEN = tokenExpiringIn(3600, { sub: 'user-1' });

export async function freshOfflineServices(device: FakeDevice) {
  device.commands.get_auth_token = () => ({
    token: SESSION_TOKEN,
    refreshToken: 'r',
    expiresAt: Date.now() + 3_600_000,
    userId: 'user-1',
    email: 'rider@example.com',
    apiBaseUrl: null,
  });
  vi.resetModules();
  // The services read the one connectivity monitor; here it is the one the test controls.
  const connectivity = new FakeConnectivity();
  vi.doMock('$lib/services/connectivity', async (original) => ({
    ...(await original<typeof import('./connectivity')>()),
    connectivity,
  }));
  // Loaded before the services, which would otherwise race the mock's own loading.
  const connectivityModule = await import('./connectivity');
  const [offline, sync, horses, analyses, core, cache, videoQueue, state, generation, resets] =
    await Promise.all([
      import('./offline-db'),
      import('./sync'),
      import('./horses'),
      import('./analysis'),
      import('$lib/services/core-data/core-data.svelte'),
      import('./cache'),
      import('./video-queue'),
      import('./auth/state'),
      import('$lib/api/account-generation'),
      import('./auth/account-reset'),
    ]);
  await wireBackendAsAtStart();
  state.currentUser.set({
    token: SESSION_TOKEN,
    refreshToken: 'r',
    username: 'rider',
    email: 'rider@example.com',
    isEmailVerified: true,
  });
  return {
    ...offline,
    ...sync,
    ...horses,
    ...analyses,
    ...core,
    ...cache,
    ...videoQueue,
    ...generation,
    ...resets,
    currentUser: state.currentUser,
    isSilentApiError: connectivityModule.isSilentApiError,
    connectivity,
  };
}

/** Signs a user in as far as the offline services look (their id), or out with null. */
export function signInAs(userId: string | null): void {
  currentUser.set(
    userId === null
      ? null
      : {
          token: fakeToken({ sub: userId }),
          refreshToken: 'r',
          username: 'u',
          email: 'e',
          isEmailVerified: true,
        },
  );
}
