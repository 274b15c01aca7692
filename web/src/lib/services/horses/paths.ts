// Backend paths of one horse. Ids come from the backend, routes and deep links, so every segment is
// percent-encoded: an id can never lead a request to another path than its own horse's.

export const horsePath = (horseId: string, ...below: string[]): string =>
  `/horses/${[horseId, ...below].map(encodeURIComponent).join('/')}`;

/** A record created on this device that the backend has not seen yet. */
export const isTemporaryHorseId = (horseId: string): boolean => horseId.startsWith('temp_');
