// Payloads of the events that the native side emits to the page, by event name. Events missing here
// can still be listened to; their payload is then `unknown`.

export interface NativeEvents {
  'deep-link': string;
}

export type EventPayload<E extends string> = E extends keyof NativeEvents ? NativeEvents[E] : unknown;
