import { afterEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import * as path from './path';

afterEach(() => clearMocks());

describe('path', () => {
  it.each([
    ['appDataDir', () => path.appDataDir(), 'resolve_directory', { directory: 'AppData' }],
    ['appConfigDir', () => path.appConfigDir(), 'resolve_directory', { directory: 'AppConfig' }],
    ['downloadDir', () => path.downloadDir(), 'resolve_directory', { directory: 'Download' }],
    [
      'resolveResource',
      () => path.resolveResource('models/a.onnx'),
      'resolve_directory',
      { directory: 'Resource', path: 'models/a.onnx' },
    ],
    ['join', () => path.join('/a', 'b', 'c.txt'), 'join', { paths: ['/a', 'b', 'c.txt'] }],
    ['resolve', () => path.resolve('a', '..'), 'resolve', { paths: ['a', '..'] }],
    ['basename', () => path.basename('/a/c.txt', '.txt'), 'basename', { path: '/a/c.txt', ext: '.txt' }],
    ['isAbsolute', () => path.isAbsolute('/a'), 'is_absolute', { path: '/a' }],
  ])('%s calls the path plug-in with its arguments', async (_, run, command, args) => {
    const handler = vi.fn(() => 'answer');
    mockIpc(handler);
    await expect(run()).resolves.toBe('answer');
    expect(handler).toHaveBeenCalledWith(`plugin:path|${command}`, args);
  });

  it('passes the native refusal on as the rejection', async () => {
    mockIpc(() => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
      throw 'path has no parent: /';
    });
    await expect(path.dirname('/')).rejects.toMatchObject({
      name: 'IpcError',
      message: 'path has no parent: /',
    });
  });
});
