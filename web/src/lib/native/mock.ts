// A fake `window.__PELMORA_IPC__` for tests: calls go to a handler, and the fake plays the native
// side's part for callbacks, events and channels.

import type { InvokeArgs, IpcBridge } from './core';

/**
 * Answers one call. Object arguments arrive as the native side would see them, after a JSON round
 * trip (so a `Channel` is its "__CHANNEL__:<id>" text); bytes arrive unchanged. What it throws
 * becomes the rejection, as the native error string does.
 */
export type MockIpcHandler = (cmd: string, args: InvokeArgs) => unknown;

export interface MockIpc {
  /** Sends a message to a channel, given its "__CHANNEL__:<id>" text or its id. */
  sendToChannel(channel: string | number, message: unknown): void;
  /** Emits an event to the page's listeners, as the native side does. */
  emit(event: string, payload?: unknown): void;
  /** How many listeners the page holds for an event. */
  listenerCount(event: string): number;
}

interface Listener {
  event: string;
  handler: number;
}

export const mockFileServerBase = 'http://127.0.0.1:1/files/';

export function mockIpc(handler: MockIpcHandler): MockIpc {
  const callbacks = new Map<number, { fn: (payload: unknown) => void; once: boolean }>();
  const listeners = new Map<number, Listener>();
  let nextCallback = 1;
  let nextListener = 1;

  function runCallback(id: number, payload: unknown): void {
    const callback = callbacks.get(id);
    if (!callback) return;
    if (callback.once) callbacks.delete(id);
    callback.fn(payload);
  }

  function emit(event: string, payload?: unknown): void {
    for (const [id, listener] of [...listeners]) {
      if (listener.event === event) runCallback(listener.handler, { event, id, payload });
    }
  }

  function eventCommand(command: string, args: Record<string, unknown>): unknown {
    switch (command) {
      case 'listen': {
        const id = nextListener++;
        listeners.set(id, { event: String(args.event), handler: Number(args.handler) });
        return id;
      }
      case 'unlisten':
        listeners.delete(Number(args.eventId));
        return null;
      case 'emit':
        emit(String(args.event), args.payload);
        return null;
      default:
        throw new Error(`Unknown event command ${command}`);
    }
  }

  const wire = (args: InvokeArgs): InvokeArgs =>
    args instanceof Uint8Array || args instanceof ArrayBuffer
      ? args
      : (JSON.parse(JSON.stringify(args)) as InvokeArgs);

  const fake: IpcBridge = {
    async invoke(cmd, args) {
      const sent = wire(args);
      const eventPrefix = 'plugin:event|';
      if (cmd.startsWith(eventPrefix)) {
        return eventCommand(cmd.slice(eventPrefix.length), sent as Record<string, unknown>);
      }
      return await handler(cmd, sent);
    },
    transformCallback(fn, once = false) {
      const id = nextCallback++;
      callbacks.set(id, { fn, once });
      return id;
    },
    unregisterCallback(id) {
      callbacks.delete(id);
    },
    runCallback,
    convertFileSrc: (path) => mockFileServerBase + encodeURIComponent(path),
    fileServerBase: mockFileServerBase,
  };
  window.__PELMORA_IPC__ = fake;

  return {
    sendToChannel(channel, message) {
      const prefix = '__CHANNEL__:';
      if (typeof channel === 'string' && !channel.startsWith(prefix)) {
        throw new Error(`Not a channel: ${channel}`);
      }
      runCallback(typeof channel === 'number' ? channel : Number(channel.slice(prefix.length)), message);
    },
    emit,
    listenerCount: (event) => [...listeners.values()].filter((l) => l.event === event).length,
  };
}

/** Removes the fake bridge. */
export function clearMocks(): void {
  delete window.__PELMORA_IPC__;
}
