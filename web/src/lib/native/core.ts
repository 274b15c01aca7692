// The one door to the native side. Everything else in the interface reaches the native core through
// this module and the per-plug-in modules beside it, never through `window` directly.

import type { CommandArgs, CommandName, CommandResult } from './commands';
import type { EventPayload } from './events';

export type { CommandArgs, CommandName, CommandResult, Commands } from './commands';
export type { EventPayload, NativeEvents } from './events';

/** Arguments of one call: a JSON object, or raw bytes that cross as the whole body. */
export type InvokeArgs = object | Uint8Array | ArrayBuffer;

/** What the shell's page script defines as `window.__PELMORA_IPC__`. */
export interface IpcBridge {
  /** Resolves with the command's JSON result; rejects with the native error string. */
  invoke(cmd: string, args: InvokeArgs): Promise<unknown>;
  /** Registers a callback that the native side reaches through `runCallback`; answers its id. */
  transformCallback(fn: (payload: unknown) => void, once?: boolean): number;
  unregisterCallback(id: number): void;
  runCallback(id: number, payload: unknown): void;
  convertFileSrc(path: string): string;
  fileServerBase: string;
}

declare global {
  interface Window {
    __PELMORA_IPC__?: IpcBridge;
  }
}

/** A failed call. `message` is the native side's error text, unchanged. */
export class IpcError extends Error {
  override readonly name = 'IpcError';

  constructor(
    message: string,
    readonly command: string,
    options?: ErrorOptions,
  ) {
    super(message, options);
  }
}

export const bridgeMissingMessage = 'The native bridge is not available';

/** Whether the page runs inside the desktop shell, whose page script provides the bridge. */
export const hasNativeBridge = (): boolean => typeof window !== 'undefined' && !!window.__PELMORA_IPC__;

function bridge(command = ''): IpcBridge {
  const found = typeof window === 'undefined' ? undefined : window.__PELMORA_IPC__;
  if (!found) throw new IpcError(bridgeMissingMessage, command);
  return found;
}

function errorText(reason: unknown): string {
  if (typeof reason === 'string') return reason;
  if (reason instanceof Error) return reason.message;
  try {
    return JSON.stringify(reason) ?? String(reason);
  } catch {
    return String(reason);
  }
}

async function call<T>(cmd: string, args: InvokeArgs): Promise<T> {
  try {
    return (await bridge(cmd).invoke(cmd, args)) as T;
  } catch (reason) {
    if (reason instanceof IpcError) throw reason;
    throw new IpcError(errorText(reason), cmd, { cause: reason });
  }
}

/** Calls one of the application's own commands. Rejects with an `IpcError`. */
export function invoke<K extends CommandName>(
  cmd: K,
  ...[args]: Record<string, never> extends CommandArgs<K> ? [args?: CommandArgs<K>] : [args: CommandArgs<K>]
): Promise<CommandResult<K>> {
  return call<CommandResult<K>>(cmd, args ?? {});
}

/** Calls a plug-in command as "plugin:<plugin>|<command>"; for the plug-in binding modules only. */
export function invokePlugin<T>(plugin: string, command: string, args: InvokeArgs = {}): Promise<T> {
  return call<T>(`plugin:${plugin}|${command}`, args);
}

export interface NativeEvent<T> {
  event: string;
  /** The listener's id, as answered when it was registered. */
  id: number;
  payload: T;
}

export type EventHandler<T> = (event: NativeEvent<T>) => void;

/** Stops a listener. Synchronous, so it fits effect clean-ups; calling it again does nothing. */
export type UnlistenFn = () => void;

/** Listens to a native event until the answered function is called. */
export async function listen<E extends string>(
  event: E,
  handler: EventHandler<EventPayload<E>>,
): Promise<UnlistenFn> {
  const ipc = bridge('plugin:event|listen');
  const handlerId = ipc.transformCallback((message) => handler(message as NativeEvent<EventPayload<E>>));
  let eventId: number;
  try {
    eventId = await invokePlugin<number>('event', 'listen', { event, handler: handlerId });
  } catch (error) {
    ipc.unregisterCallback(handlerId);
    throw error;
  }
  let listening = true;
  return () => {
    if (!listening) return;
    listening = false;
    // Dropping the callback first means no event reaches the handler after this call, whatever
    // the native side does; a failure to drop the native listener is then harmless.
    ipc.unregisterCallback(handlerId);
    invokePlugin('event', 'unlisten', { event, eventId }).catch(() => {});
  };
}

/** Listens to the next occurrence of a native event only. */
export async function once<E extends string>(
  event: E,
  handler: EventHandler<EventPayload<E>>,
): Promise<UnlistenFn> {
  let done = false;
  // Not yet set when an event arrives while the listener is being registered.
  let stop: UnlistenFn | undefined = undefined;
  stop = await listen(event, (message) => {
    if (done) return;
    done = true;
    stop?.();
    handler(message);
  });
  // An event delivered while the listener was being registered has already ended it.
  if (done) stop();
  return stop;
}

/** Emits an event to every listener, on the native side and in the page. */
export async function emit<E extends string>(event: E, payload?: EventPayload<E>): Promise<void> {
  await invokePlugin('event', 'emit', { event, payload });
}

const channelPrefix = '__CHANNEL__:';

/**
 * A stream of messages from one native call: pass it among the call's arguments, where it travels
 * as "__CHANNEL__:<id>". Messages arrive in the order the native side sent them.
 */
export class Channel<T = unknown> {
  readonly id: number;
  onmessage: (message: T) => void;
  #ipc: IpcBridge | undefined;

  constructor(onmessage: (message: T) => void = () => {}) {
    this.onmessage = onmessage;
    this.#ipc = bridge();
    this.id = this.#ipc.transformCallback((message) => this.onmessage(message as T));
  }

  /** Stops delivery and releases the callback; for when the call that used it has ended. */
  close(): void {
    this.#ipc?.unregisterCallback(this.id);
    this.#ipc = undefined;
  }

  toJSON(): string {
    return `${channelPrefix}${this.id}`;
  }
}

/** Answers a URL under which the page can load a local file inside the asset scope. */
export function convertFileSrc(path: string): string {
  return bridge().convertFileSrc(path);
}
