// The connectivity monitor as the offline services and banners read it. The root layout binds the
// application's monitor and its `isSilentApiError` here once, before it starts the services; until
// then the backend counts as reachable, which is also the monitor's own start state.

import { isSilentApiError as isSilentByDefault } from '$lib/services/connectivity/silent-errors';

export type ConnectivityProblem = 'offline' | 'no-internet' | 'api-down' | 'api-slow';

export interface ConnectivityMonitor {
  readonly isOnline: boolean;
  readonly problem: ConnectivityProblem | null;
  readonly isChecking: boolean;
  checkConnection(): Promise<void>;
  /** Adds a listener for the backend becoming reachable again; answers its remover. */
  onReconnect(listener: () => unknown): () => void;
}

export interface ConnectivityBinding {
  connectivity: ConnectivityMonitor;
  /** True for failures that reach the caller instead of being answered from the offline copy. */
  isSilentApiError: (error: unknown) => boolean;
}

const reachable: ConnectivityMonitor = {
  isOnline: true,
  problem: null,
  isChecking: false,
  checkConnection: () => Promise.resolve(),
  onReconnect: () => () => {},
};

const unbound: ConnectivityBinding = {
  connectivity: reachable,
  isSilentApiError: isSilentByDefault,
};

class ConnectivityLink {
  binding = $state.raw<ConnectivityBinding>(unbound);
}

const link = new ConnectivityLink();

/**
 * Binds the application's connectivity monitor; the offline services read it from now on. Without
 * an `isSilentApiError`, the account change and the statuses 401, 403 and 404 are the silent ones.
 */
export function bindConnectivity(
  binding: Partial<ConnectivityBinding> & Pick<ConnectivityBinding, 'connectivity'>,
): void {
  link.binding = { ...unbound, ...binding };
}

/** The bound monitor; reading its members inside a component follows their changes. */
export const connectivity = (): ConnectivityMonitor => link.binding.connectivity;

export const isSilentApiError = (error: unknown): boolean => link.binding.isSilentApiError(error);

/** Back to the unbound state; for tests. */
export function unbindConnectivityForTests(): void {
  link.binding = unbound;
}
