import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  bridgeMissingMessage,
  Channel,
  convertFileSrc,
  emit,
  invoke,
  invokePlugin,
  IpcError,
  listen,
  once,
  type NativeEvent,
} from './core';
import { clearMocks, mockIpc } from './mock';

afterEach(() => clearMocks());

describe('invoke', () => {
  it('sends the command with its arguments and answers the result', async () => {
    const handler = vi.fn(() => ({ message: 'boom', location: 'src/x.cpp:3' }));
    mockIpc(handler);

    await expect(invoke('take_pending_native_crash')).resolves.toEqual({
      message: 'boom',
      location: 'src/x.cpp:3',
    });
    expect(handler).toHaveBeenCalledWith('take_pending_native_crash', {});
  });

  it('names plug-in commands "plugin:<plugin>|<command>"', async () => {
    const handler = vi.fn(() => 'text');
    mockIpc(handler);

    await expect(invokePlugin<string>('fs', 'read_text_file', { path: '/a' })).resolves.toBe('text');
    expect(handler).toHaveBeenCalledWith('plugin:fs|read_text_file', { path: '/a' });
  });

  it.each([
    [
      'a native error string',
      'Command trim_video not allowed by ACL',
      'Command trim_video not allowed by ACL',
    ],
    ['an Error', new Error('Failed to lock auth state'), 'Failed to lock auth state'],
    ['a JSON value', { code: 7 }, '{"code":7}'],
  ])('turns a rejection with %s into an IpcError', async (_, thrown, message) => {
    mockIpc(() => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
      throw thrown;
    });

    const error = await invoke('take_pending_native_crash').catch((e: unknown) => e);
    expect(error).toBeInstanceOf(IpcError);
    expect(error).toMatchObject({ message, command: 'take_pending_native_crash', cause: thrown });
  });

  it('rejects with an IpcError when there is no native bridge', async () => {
    const error = await invokePlugin('os', 'platform').catch((e: unknown) => e);
    expect(error).toBeInstanceOf(IpcError);
    expect(error).toMatchObject({ message: bridgeMissingMessage, command: 'plugin:os|platform' });
  });

  it('passes bytes through unchanged as the whole body', async () => {
    const seen: unknown[] = [];
    mockIpc((_, args) => seen.push(args));
    const bytes = new Uint8Array([0, 255, 10, 13]);
    const buffer = new Uint8Array([1, 2, 3]).buffer;

    await invokePlugin('fs', 'write_file', bytes);
    await invokePlugin('fs', 'write_file', buffer);

    expect(seen[0]).toBeInstanceOf(Uint8Array);
    expect([...(seen[0] as Uint8Array)]).toEqual([0, 255, 10, 13]);
    expect(seen[1]).toBe(buffer);
  });
});

describe('events', () => {
  it('delivers events to a listener until it stops listening', async () => {
    const ipc = mockIpc(() => null);
    const received: NativeEvent<string>[] = [];

    const unlisten = await listen('deep-link', (event) => received.push(event));
    ipc.emit('deep-link', 'pelmora://a');
    ipc.emit('other', 'ignored');
    unlisten();
    ipc.emit('deep-link', 'pelmora://b');

    expect(received).toEqual([
      { event: 'deep-link', id: expect.any(Number) as number, payload: 'pelmora://a' },
    ]);
    // The native listener is dropped after the answer to unlisten arrives.
    await vi.waitFor(() => expect(ipc.listenerCount('deep-link')).toBe(0));
    expect(() => unlisten()).not.toThrow();
  });

  it('keeps separate listeners of one event apart', async () => {
    const ipc = mockIpc(() => null);
    const first = vi.fn();
    const second = vi.fn();

    const stopFirst = await listen('analysis-upload-progress', first);
    await listen('analysis-upload-progress', second);
    stopFirst();
    ipc.emit('analysis-upload-progress', { uploadedBytes: 1 });

    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledOnce();
  });

  it('once hears only the first event', async () => {
    const ipc = mockIpc(() => null);
    const handler = vi.fn();

    await once('google-oauth-code', handler);
    ipc.emit('google-oauth-code', 'c1');
    ipc.emit('google-oauth-code', 'c2');

    expect(handler).toHaveBeenCalledOnce();
    expect(handler).toHaveBeenCalledWith(expect.objectContaining({ payload: 'c1' }));
    await vi.waitFor(() => expect(ipc.listenerCount('google-oauth-code')).toBe(0));
  });

  it('emit from the page reaches the page listeners', async () => {
    mockIpc(() => null);
    const handler = vi.fn();

    await listen('deep-link', handler);
    await emit('deep-link', 'pelmora://shared-analysis');

    expect(handler).toHaveBeenCalledWith(expect.objectContaining({ payload: 'pelmora://shared-analysis' }));
  });
});

describe('Channel', () => {
  it('travels as "__CHANNEL__:<id>" and hears its messages in order', async () => {
    const ipc = mockIpc((_, args) => {
      const { onProgress } = args as { onProgress: string };
      for (const done of [1, 2, 3]) ipc.sendToChannel(onProgress, { done, total: 3 });
      return onProgress;
    });
    const messages: number[] = [];
    const channel = new Channel<{ done: number }>((message) => messages.push(message.done));

    const seen = await invokePlugin<string>('sample', 'stream', { onProgress: channel });

    expect(seen).toBe(`__CHANNEL__:${channel.id}`);
    expect(JSON.stringify({ channel })).toBe(`{"channel":"__CHANNEL__:${channel.id}"}`);
    expect(messages).toEqual([1, 2, 3]);
  });

  it('hears nothing once closed, and two channels stay apart', () => {
    const ipc = mockIpc(() => null);
    const a = vi.fn();
    const b = vi.fn();
    const first = new Channel(a);
    const second = new Channel(b);

    expect(first.id).not.toBe(second.id);
    first.close();
    ipc.sendToChannel(first.id, 'late');
    ipc.sendToChannel(second.toJSON(), 'on time');

    expect(a).not.toHaveBeenCalled();
    expect(b).toHaveBeenCalledWith('on time');
  });
});

it('convertFileSrc answers the shell file server URL of a path', () => {
  mockIpc(() => null);
  expect(convertFileSrc('/home/u/My Videos/a.mp4')).toBe(
    'http://127.0.0.1:1/files/%2Fhome%2Fu%2FMy%20Videos%2Fa.mp4',
  );
});
