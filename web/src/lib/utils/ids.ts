// Identifiers made on the device: a prefix, the clock in milliseconds, "_" and up to seven random
// base-36 characters (those after "0." of a random fraction written in base 36).

export const randomBase36 = (random: () => number = Math.random): string => random().toString(36).slice(2, 9);

export const timedId = (prefix: string): string => `${prefix}${Date.now()}_${randomBase36()}`;

/** Ids that become file names: letters, digits, "-" and "_" only, so the path stays in its folder. */
export const isFileSafeId = (id: string): boolean => /^[A-Za-z0-9_-]+$/.test(id);
