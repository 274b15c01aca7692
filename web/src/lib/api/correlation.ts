// Correlation identifiers: one per backend call, sent as X-Correlation-ID so that a failure seen
// on the device can be found in the service's logs.

export function createCorrelationId(prefix = 'web'): string {
  const random = globalThis.crypto;
  if (typeof random?.randomUUID === 'function') return random.randomUUID();
  if (typeof random?.getRandomValues === 'function') {
    const words = random.getRandomValues(new Uint32Array(4));
    return `${prefix}-${Array.from(words, (word) => word.toString(16)).join('')}`;
  }
  return `${prefix}-${Date.now().toString(16)}-${Math.random().toString(16).slice(2)}`;
}
