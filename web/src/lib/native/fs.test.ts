import { afterEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import * as fs from './fs';

afterEach(() => clearMocks());

describe('fs', () => {
  it('sends bytes as base64 and reads them back as bytes', async () => {
    const handler = vi.fn((cmd: string) => (cmd === 'plugin:fs|read_file' ? 'AP8Q' : null));
    mockIpc(handler);

    await fs.writeFile('clip.bin', new Uint8Array([0, 255, 16]), { baseDir: fs.BaseDirectory.AppData });
    expect(handler).toHaveBeenCalledWith('plugin:fs|write_file', {
      path: 'clip.bin',
      data: 'AP8Q',
      baseDir: 'AppData',
    });
    await expect(fs.readFile('/abs/clip.bin')).resolves.toEqual(new Uint8Array([0, 255, 16]));
    expect(handler).toHaveBeenLastCalledWith('plugin:fs|read_file', { path: '/abs/clip.bin' });
  });

  it('names each path argument with its own base directory', async () => {
    const handler = vi.fn(() => null);
    mockIpc(handler);

    await fs.mkdir('offline-data/videos', { baseDir: fs.BaseDirectory.AppData, recursive: true });
    await fs.copyFile('/picked/v.mp4', 'offline-data/videos/vq_1.mp4', {
      toPathBaseDir: fs.BaseDirectory.AppData,
    });
    await fs.rename('a', 'b', {
      oldPathBaseDir: fs.BaseDirectory.AppData,
      newPathBaseDir: fs.BaseDirectory.AppCache,
    });
    await fs.remove('offline-data', { baseDir: fs.BaseDirectory.AppData, recursive: true });
    expect(handler.mock.calls).toEqual([
      ['plugin:fs|mkdir', { path: 'offline-data/videos', baseDir: 'AppData', recursive: true }],
      [
        'plugin:fs|copy_file',
        { fromPath: '/picked/v.mp4', toPath: 'offline-data/videos/vq_1.mp4', toPathBaseDir: 'AppData' },
      ],
      [
        'plugin:fs|rename',
        { oldPath: 'a', newPath: 'b', oldPathBaseDir: 'AppData', newPathBaseDir: 'AppCache' },
      ],
      ['plugin:fs|remove', { path: 'offline-data', baseDir: 'AppData', recursive: true }],
    ]);
  });

  it('turns file times into dates', async () => {
    mockIpc(() => ({
      isFile: true,
      isDirectory: false,
      isSymlink: false,
      size: 5,
      mtime: 1700000000000,
      atime: 1,
      birthtime: null,
      readonly: false,
    }));
    const info = await fs.stat('/a');
    expect(info.mtime).toEqual(new Date(1700000000000));
    expect(info.birthtime).toBeNull();
    expect(info.size).toBe(5);
  });

  it('writes a created file in pieces through its handle', async () => {
    const handler = vi.fn((cmd: string, args: unknown) => {
      if (cmd === 'plugin:fs|create') return 7;
      if (cmd === 'plugin:fs|write') return atob((args as { data: string }).data).length;
      return null;
    });
    mockIpc(handler);

    const file = await fs.create('offline-data/videos/vq_1.mp4', { baseDir: fs.BaseDirectory.AppData });
    await expect(file.write(new Uint8Array(4))).resolves.toBe(4);
    await file.close();
    expect(handler.mock.calls.slice(1)).toEqual([
      ['plugin:fs|write', { rid: 7, data: 'AAAAAA==' }],
      ['plugin:resources|close', { rid: 7 }],
    ]);
  });

  it('iterates the lines of a text file until the native side says done', async () => {
    const lines = ['one', '', 'three'];
    mockIpc((cmd) => {
      if (cmd === 'plugin:fs|read_text_file_lines') return 3;
      const line = lines.shift();
      return line === undefined ? { line: null, done: true } : { line, done: false };
    });
    const read: string[] = [];
    for await (const line of await fs.readTextFileLines('/a.txt')) read.push(line);
    expect(read).toEqual(['one', '', 'three']);
  });

  it('rejects with the scope refusal unchanged', async () => {
    mockIpc(() => {
      // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
      throw 'path not allowed by the file-system scope: /etc/passwd';
    });
    await expect(fs.readTextFile('/etc/passwd')).rejects.toMatchObject({
      message: 'path not allowed by the file-system scope: /etc/passwd',
      command: 'plugin:fs|read_text_file',
    });
  });
});
