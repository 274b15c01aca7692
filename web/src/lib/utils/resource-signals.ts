// Services tell the lists that show their data to reload: `invalidate` after a local change (the
// stored copies are enough), `revalidate` when the server must be asked too.

export interface ResourceSignal {
  resources: Set<string>;
  revalidate: boolean;
}

export type ResourceListener = (signal: ResourceSignal) => void;

const listeners = new Set<ResourceListener>();

function signal(resources: string[], revalidate: boolean): void {
  for (const listener of [...listeners]) listener({ resources: new Set(resources), revalidate });
}

export const invalidateResources = (...resources: string[]): void => signal(resources, false);
export const revalidateResources = (...resources: string[]): void => signal(resources, true);

/** Adds a listener, called synchronously with each signal; answers its remover. */
export function onResourceInvalidation(listener: ResourceListener): () => void {
  // Wrapped so that the same function added twice is also removed one at a time.
  const entry: ResourceListener = (s) => listener(s);
  listeners.add(entry);
  return () => listeners.delete(entry);
}
