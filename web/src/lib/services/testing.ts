// For tests: the offline services loaded afresh (each is one instance per page load), with a
// connectivity monitor the test controls.

import { vi } from 'vitest';
import { tokenExpiringIn } from '$lib/api/testing';
import type { ConnectivityMonitor, ConnectivityProblem } from './connectivity-link.svelte';

export class FakeConnectivity implements ConnectivityMonitor {
  isOnline = true;
  problem: ConnectivityProblem | null = null;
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

export async function freshOfflineServices() {
  vi.resetModules();
  const [link, offline, sync, horses, analyses, core, cache, videoQueue, state, generation, resets] =
    await Promise.all([
      import('./connectivity-link.svelte'),
      import('./offline-db'),
      import('./sync'),
      import('./horses'),
      import('./analyses'),
      import('$lib/stores/core-data.svelte'),
      import('./cache'),
      import('./video-queue'),
      import('./auth/state'),
      import('$lib/api/account-generation'),
      import('./auth/account-reset'),
    ]);
  const connectivity = new FakeConnectivity();
  link.bindConnectivity({ connectivity });
  state.currentUser.set({
    token: tokenExpiringIn(3600, { sub: 'user-1' }),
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
    connectivity,
  };
}
