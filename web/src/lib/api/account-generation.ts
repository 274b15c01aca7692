// The account-change guard: a generation number that moves at every sign-in and sign-out, so that
// an answer meant for one account never lands in the next one. Work that writes account-scoped
// data captures the number before it awaits anything and checks it before each write.

import { AccountChangedError } from './errors';

let generation = 0;
let switching = false;
const completionListeners = new Set<() => void>();

export const getAccountGeneration = (): number => generation;

/** True when nothing changed since `captured` and no sign-in or sign-out is under way. */
export const isAccountGenerationCurrent = (captured: number): boolean =>
  captured === generation && !switching;

export function assertAccountGeneration(captured: number): void {
  if (!isAccountGenerationCurrent(captured)) throw new AccountChangedError();
}

/** Like `assertAccountGeneration`, for work that a sign-out under way must not stop. */
export function assertSameAccountGeneration(captured: number): void {
  if (captured !== generation) throw new AccountChangedError();
}

/** Called by the auth session only, when a sign-out or the reset before a sign-in starts. */
export function beginAccountSwitch(): void {
  generation += 1;
  switching = true;
}

/** Called by the auth session only, when a sign-in has finished. */
export function completeAccountSwitch(): void {
  generation += 1;
  switching = false;
  for (const listener of [...completionListeners]) {
    try {
      listener();
    } catch (error) {
      console.error('Account switch listener error:', error);
    }
  }
}

/**
 * Calls `listener` each time a sign-in has finished, when requests for the new account may start;
 * answers the function that stops it.
 */
export function onAccountSwitchComplete(listener: () => void): () => void {
  completionListeners.add(listener);
  return () => completionListeners.delete(listener);
}
