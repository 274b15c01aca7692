import { afterEach, describe, expect, it, vi } from 'vitest';
import { IpcError } from './core';
import { clearMocks, mockIpc } from './mock';
import { ask, confirm, message, open, save } from './dialog';

afterEach(() => clearMocks());

describe('dialog', () => {
  it('sends the open options and answers null when cancelled', async () => {
    const handler = vi.fn(() => null);
    mockIpc(handler);
    const filters = [{ name: 'Videos', extensions: ['mp4', 'mov', 'avi', 'webm'] }];

    await expect(open({ multiple: false, directory: false, filters })).resolves.toBeNull();
    expect(handler).toHaveBeenCalledWith('plugin:dialog|open', {
      options: { multiple: false, directory: false, filters },
    });
  });

  it('answers the chosen paths', async () => {
    mockIpc((cmd) => (cmd === 'plugin:dialog|open' ? ['/v/a.png', '/v/b.png'] : '/d/an-1-v2.json'));

    await expect(open({ multiple: true })).resolves.toEqual(['/v/a.png', '/v/b.png']);
    await expect(save({ defaultPath: 'an-1-v2.json' })).resolves.toBe('/d/an-1-v2.json');
  });

  it('asks with the buttons of each kind of message', async () => {
    const handler = vi.fn((_cmd: string, _args: unknown) => true);
    mockIpc(handler);

    await expect(message('Saved')).resolves.toBeUndefined();
    await expect(confirm('Delete?', { kind: 'warning', okLabel: 'Delete' })).resolves.toBe(true);
    await expect(ask('Replace?')).resolves.toBe(true);
    expect(handler.mock.calls.map(([, args]) => args)).toEqual([
      { message: 'Saved', buttons: 'Ok' },
      { message: 'Delete?', kind: 'warning', okLabel: 'Delete', buttons: 'OkCancel' },
      { message: 'Replace?', buttons: 'YesNo' },
    ]);
  });

  it('rejects with the native error text', async () => {
    mockIpc(() => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
      throw 'invalid file filter extension `../sh`';
    });
    await expect(open({ filters: [{ name: 'x', extensions: ['../sh'] }] })).rejects.toEqual(
      new IpcError('invalid file filter extension `../sh`', 'plugin:dialog|open'),
    );
  });
});
