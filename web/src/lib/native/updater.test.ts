import { afterEach, describe, expect, it } from 'vitest';
import type { InvokeArgs } from './core';
import { clearMocks, mockIpc } from './mock';
import { check, type DownloadEvent } from './updater';

afterEach(() => clearMocks());

const metadata = {
  rid: 4,
  available: true,
  currentVersion: '1.4.2',
  version: '1.5.0',
  date: '2026-12-01T10:00:00Z',
  body: 'Faster uploads',
};

describe('updater', () => {
  it('answers null when there is no newer release', async () => {
    mockIpc(() => null);
    await expect(check()).resolves.toBeNull();
  });

  it('downloads and installs the found release with progress on a channel', async () => {
    const calls: [string, InvokeArgs][] = [];
    const ipc = mockIpc((cmd, args) => {
      calls.push([cmd, args]);
      if (cmd === 'plugin:updater|check') return metadata;
      const channel = (args as { onEvent: string }).onEvent;
      ipc.sendToChannel(channel, { event: 'Started', data: { contentLength: 10 } });
      ipc.sendToChannel(channel, { event: 'Progress', data: { chunkLength: 10 } });
      ipc.sendToChannel(channel, { event: 'Finished' });
      return null;
    });

    const update = await check();
    expect(update).toMatchObject({ version: '1.5.0', currentVersion: '1.4.2', body: 'Faster uploads' });
    const events: DownloadEvent[] = [];
    await update?.downloadAndInstall((event) => events.push(event));

    expect(events.map((e) => e.event)).toEqual(['Started', 'Progress', 'Finished']);
    expect(calls[1]).toEqual([
      'plugin:updater|download_and_install',
      { rid: 4, onEvent: expect.stringMatching(/^__CHANNEL__:\d+$/) as unknown },
    ]);
  });

  it('passes a refused signature on as the rejection', async () => {
    mockIpc((cmd) => {
      if (cmd === 'plugin:updater|check') return metadata;
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
      throw 'Update signature verification failed: the signature does not match the file';
    });
    const update = await check();
    await expect(update?.downloadAndInstall()).rejects.toThrow(
      'Update signature verification failed: the signature does not match the file',
    );
  });
});
