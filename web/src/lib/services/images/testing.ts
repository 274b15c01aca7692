// For tests: an application data folder in memory, with modification times from the test's
// clock, served through the fake native side together with a fake backend.

import { base64ToBytes } from '$lib/native/bytes';
import { fakeNative, nativeFailure, type FakeHttp, type FakeNative } from '$lib/native/testing/fake-native';

export const DATA_DIR = '/data/pelmora';

export interface FakeFile {
  size: number;
  mtime: number;
}

export interface FakeFolder {
  files: Map<string, FakeFile>;
  folders: Set<string>;
  /** "command:path" pairs that fail, as a refused or broken file would ("write_file:a/b.jpg"). */
  refused: Set<string>;
  /** Adds a file of `size` bytes written at `mtime`. */
  put(path: string, size: number, mtime?: number): void;
  total(): number;
}

export function fakeFolder(): FakeFolder {
  const files = new Map<string, FakeFile>();
  return {
    files,
    folders: new Set(),
    refused: new Set(),
    put(path, size, mtime = Date.now()) {
      files.set(path, { size, mtime });
      this.folders.add(path.slice(0, path.lastIndexOf('/')));
    },
    total: () => [...files.values()].reduce((sum, file) => sum + file.size, 0),
  };
}

// Paths arrive relative to the data folder (with `baseDir`) or absolute inside it.
function relative(args: Record<string, unknown>, key = 'path'): string {
  const path = String(args[key]);
  return path.startsWith(`${DATA_DIR}/`) ? path.slice(DATA_DIR.length + 1) : path;
}

// A picture is written under a temporary name and renamed over its own; a refusal of the picture's
// write holds for its temporary file too.
const targetOf = (path: string): string => path.replace(/\.[0-9a-z]+\.tmp$/, '');

export function fakePictureNative(folder: FakeFolder, http: FakeHttp): FakeNative {
  const checked = (args: Record<string, unknown>, command = ''): string => {
    const path = relative(args);
    if (folder.refused.has(`${command}:${targetOf(path)}`))
      nativeFailure(`Permission denied (os error 13): ${path}`);
    return path;
  };
  return fakeNative({
    http,
    commands: {
      'plugin:path|resolve_directory': () => DATA_DIR,
      'plugin:path|join': (args) => (args.paths as string[]).join('/'),
      'plugin:fs|exists': (args) => {
        const path = checked(args);
        return folder.files.has(path) || folder.folders.has(path);
      },
      'plugin:fs|mkdir': (args) => {
        folder.folders.add(checked(args));
        return null;
      },
      'plugin:fs|write_file': (args) => {
        const path = checked(args, 'write_file');
        if (!folder.folders.has(path.slice(0, path.lastIndexOf('/'))))
          nativeFailure('No such file or directory');
        folder.files.set(path, { size: base64ToBytes(String(args.data)).length, mtime: Date.now() });
        return null;
      },
      'plugin:fs|stat': (args) => {
        const file = folder.files.get(checked(args, 'stat')) ?? nativeFailure('No such file or directory');
        return {
          isFile: true,
          isDirectory: false,
          isSymlink: false,
          size: file.size,
          mtime: file.mtime,
          atime: null,
          birthtime: null,
          readonly: false,
        };
      },
      'plugin:fs|read_dir': (args) => {
        const path = checked(args, 'read_dir');
        const prefix = `${path}/`;
        const names = [...folder.files.keys()]
          .filter((name) => name.startsWith(prefix))
          .map((name) => name.slice(prefix.length));
        const subfolders = [...folder.folders]
          .filter((name) => name.startsWith(prefix))
          .map((name) => name.slice(prefix.length));
        return [
          ...names.map((name) => ({ name, isFile: true, isDirectory: false, isSymlink: false })),
          ...subfolders.map((name) => ({ name, isFile: false, isDirectory: true, isSymlink: false })),
        ].sort((a, b) => a.name.localeCompare(b.name));
      },
      'plugin:fs|rename': (args) => {
        const from = relative(args, 'oldPath');
        const file = folder.files.get(from) ?? nativeFailure('No such file or directory');
        folder.files.delete(from);
        folder.files.set(relative(args, 'newPath'), file);
        return null;
      },
      'plugin:fs|remove': (args) => {
        const path = checked(args, 'remove');
        if (!folder.files.delete(path)) nativeFailure('No such file or directory');
        return null;
      },
    },
  });
}
