// The one way the interface says that data it shows has changed. Every kind of change is named in
// one table with what its listeners hear. Raising a change calls its listeners at once and moves
// the stamp of each key it names, so that services listen while markup simply reads a stamp. The
// documented forms at the end (resource signals, the list refresh counter) are made of it, as are
// the picture refreshes of the images service.

import { readable, type Readable } from 'svelte/store';
import { SvelteMap } from 'svelte/reactivity';

export interface ResourceSignal {
  resources: Set<string>;
  revalidate: boolean;
}

const KINDS = ['resources', 'lists', 'horsePicture', 'userPicture'] as const;

export type ChangeKind = (typeof KINDS)[number];

/** What the listeners of each kind of change hear. */
export interface ChangeDetails {
  /** Stored data of the named resources changed; `revalidate` asks for the server's copy too. */
  resources: ResourceSignal;
  /** Every page that shows lists loads them again. */
  lists: undefined;
  /** The pictures of the horses whose ids are the keys changed. */
  horsePicture: undefined;
  /** The signed-in user's picture changed. */
  userPicture: undefined;
}

export type ChangeListener<K extends ChangeKind> = (detail: ChangeDetails[K]) => void;

/** The key of a kind of change that concerns one thing only. */
export const WHOLE = '';

class ChangeSignals {
  readonly #stamps = Object.fromEntries(KINDS.map((kind) => [kind, new SvelteMap<string, number>()])) as {
    readonly [K in ChangeKind]: SvelteMap<string, number>;
  };
  readonly #listeners = Object.fromEntries(KINDS.map((kind) => [kind, new Set()])) as {
    readonly [K in ChangeKind]: Set<ChangeListener<K>>;
  };
  readonly #counts = Object.fromEntries(KINDS.map((kind) => [kind, 0])) as Record<ChangeKind, number>;
  #lastStamp = 0;

  /**
   * Announces a change of the things named by `keys`: their stamps move on, then every listener of
   * the kind hears `detail`, synchronously and in the order they were added.
   */
  raise<K extends ChangeKind>(kind: K, detail: ChangeDetails[K], keys: readonly string[] = [WHOLE]): void {
    const stamp = this.#nextStamp();
    for (const key of keys) this.#stamps[kind].set(key, stamp);
    this.#counts[kind] += 1;
    for (const listener of [...this.#listeners[kind]]) listener(detail);
  }

  /** Adds a listener; answers its remover. The same function added twice is removed once per remover. */
  listen<K extends ChangeKind>(kind: K, listener: ChangeListener<K>): () => void {
    const entry: ChangeListener<K> = (detail) => listener(detail);
    const listeners = this.#listeners[kind] as Set<ChangeListener<K>>;
    listeners.add(entry);
    return () => listeners.delete(entry);
  }

  /**
   * When the thing last changed, in milliseconds, later than every stamp before it (so that two
   * changes within one millisecond still differ); 0 when it never changed. Markup that reads it
   * follows it.
   */
  stamp(kind: ChangeKind, key: string = WHOLE): number {
    return this.#stamps[kind].get(key) ?? 0;
  }

  /** The keys that have a stamp, 0 included. */
  keys(kind: ChangeKind): string[] {
    return [...this.#stamps[kind].keys()];
  }

  /** Gives the key the stamp 0 when it has none, so that a change of every key reaches it. */
  track(kind: ChangeKind, key: string): void {
    if (!this.#stamps[kind].has(key)) this.#stamps[kind].set(key, 0);
  }

  /** Forgets every stamp of the kind; listeners stay. */
  forget(kind: ChangeKind): void {
    this.#stamps[kind].clear();
  }

  /** How many times the kind was raised since the page loaded. */
  count(kind: ChangeKind): number {
    return this.#counts[kind];
  }

  #nextStamp(): number {
    this.#lastStamp = Math.max(Date.now(), this.#lastStamp + 1);
    return this.#lastStamp;
  }
}

export const changeSignals = new ChangeSignals();

// ---- Resource signals: services tell what shows their data to reload. `invalidate` after a local
// change (the stored copies are enough), `revalidate` when the server must be asked too.

export type ResourceListener = ChangeListener<'resources'>;

function signalResources(resources: string[], revalidate: boolean): void {
  changeSignals.raise('resources', { resources: new Set(resources), revalidate }, resources);
}

export const invalidateResources = (...resources: string[]): void => signalResources(resources, false);
export const revalidateResources = (...resources: string[]): void => signalResources(resources, true);

/** Adds a listener, called synchronously with each signal; answers its remover. */
export const onResourceInvalidation = (listener: ResourceListener): (() => void) =>
  changeSignals.listen('resources', listener);

// ---- The list refresh counter: the list pages reload when it moves.

/** How many times the lists were told to reload; 0 at start. */
export const refreshTrigger: Readable<number> = readable(0, (set) => {
  set(changeSignals.count('lists'));
  return changeSignals.listen('lists', () => set(changeSignals.count('lists')));
});

export function bumpRefreshTrigger(): void {
  changeSignals.raise('lists', undefined);
}
