// For tests: the file-system and path plug-ins over an in-memory tree. Writes need their folder to
// exist, as on disk, and any call can be made to fail, so that tests see what a real disk refuses.

import type { FakeCommand } from './fake-native';
import { nativeFailure } from './fake-native';
import { base64ToBytes, bytesToBase64 } from '../bytes';
import type { BaseDirectory } from '../path';

export const FAKE_BASE_DIRS: Record<BaseDirectory, string> = {
  AppConfig: '/config/pelmora',
  AppData: '/data/pelmora',
  AppLocalData: '/local/pelmora',
  AppCache: '/cache/pelmora',
  AppLog: '/log/pelmora',
  Resource: '/app/resources',
  Download: '/home/rider/Downloads',
  Home: '/home/rider',
  Temp: '/tmp',
};

export const NOT_FOUND = 'No such file or directory (os error 2)';

interface FakeFile {
  bytes: Uint8Array;
  mtime: number;
}

/** Answers a failure text for a call that should fail; `path` is absolute. */
export type FailureRule = (command: string, path: string) => string | undefined;

function normalise(path: string): string {
  const parts: string[] = [];
  for (const part of path.split('/')) {
    if (part === '' || part === '.') continue;
    if (part === '..') parts.pop();
    else parts.push(part);
  }
  return `/${parts.join('/')}`;
}

const parentOf = (path: string): string => normalise(path.slice(0, path.lastIndexOf('/')) || '/');

export function joinPaths(...paths: string[]): string {
  let joined = '';
  for (const path of paths) joined = path.startsWith('/') ? path : `${joined}/${path}`;
  return normalise(joined);
}

export class FakeFiles {
  readonly files = new Map<string, FakeFile>();
  readonly dirs = new Set<string>(['/']);
  /** Calls in order, with the absolute path they named. */
  readonly log: { command: string; path: string }[] = [];
  fail: FailureRule = () => undefined;
  /** The most bytes one handle write takes; more are reported as a short write. */
  writeLimit = Number.POSITIVE_INFINITY;
  #handles = new Map<number, string>();
  #nextRid = 1000;

  constructor(files: Record<string, string | Uint8Array> = {}) {
    for (const base of Object.values(FAKE_BASE_DIRS)) this.mkdirs(base);
    for (const [path, content] of Object.entries(files)) this.put(path, content);
  }

  mkdirs(path: string): void {
    let current = normalise(path);
    while (current !== '/') {
      this.dirs.add(current);
      current = parentOf(current);
    }
  }

  /** Writes a file, making its folders. */
  put(path: string, content: string | Uint8Array, mtime = Date.now()): void {
    const absolute = normalise(path);
    this.mkdirs(parentOf(absolute));
    const bytes = typeof content === 'string' ? new TextEncoder().encode(content) : content;
    this.files.set(absolute, { bytes, mtime });
  }

  text(path: string): string | undefined {
    const file = this.files.get(normalise(path));
    return file && new TextDecoder().decode(file.bytes);
  }

  has(path: string): boolean {
    return this.files.has(normalise(path));
  }

  /** Names of the files directly in a folder, sorted. */
  list(dir: string): string[] {
    const prefix = `${normalise(dir)}/`;
    return [...this.files.keys()]
      .filter((path) => path.startsWith(prefix) && !path.slice(prefix.length).includes('/'))
      .map((path) => path.slice(prefix.length))
      .sort();
  }

  #resolve(path: unknown, baseDir: unknown): string {
    const text = String(path);
    if (text.startsWith('/') || baseDir === undefined || baseDir === null) return normalise(text);
    return joinPaths(FAKE_BASE_DIRS[baseDir as BaseDirectory], text);
  }

  #check(command: string, path: string): void {
    this.log.push({ command, path });
    const failure = this.fail(command, path);
    if (failure !== undefined) nativeFailure(failure);
  }

  #write(path: string, bytes: Uint8Array, append: boolean): void {
    if (!this.dirs.has(parentOf(path))) nativeFailure(NOT_FOUND);
    const before = append ? (this.files.get(path)?.bytes ?? new Uint8Array()) : new Uint8Array();
    const joined = new Uint8Array(before.length + bytes.length);
    joined.set(before);
    joined.set(bytes, before.length);
    this.files.set(path, { bytes: joined, mtime: Date.now() });
  }

  #read(path: string): Uint8Array {
    const file = this.files.get(path);
    if (!file) nativeFailure(NOT_FOUND);
    return file.bytes;
  }

  #remove(path: string, recursive: boolean): void {
    if (this.files.delete(path)) return;
    if (!this.dirs.has(path)) nativeFailure(NOT_FOUND);
    const inside = (p: string) => p.startsWith(`${path}/`);
    const children = [...this.files.keys(), ...this.dirs].some(inside);
    if (children && !recursive) nativeFailure('Directory not empty (os error 39)');
    for (const file of [...this.files.keys()].filter(inside)) this.files.delete(file);
    for (const dir of [...this.dirs].filter(inside)) this.dirs.delete(dir);
    this.dirs.delete(path);
  }

  /** The plug-in commands, for `fakeNative({ commands })`. */
  commands(): Record<string, FakeCommand> {
    const at = (args: Record<string, unknown>, command: string): string => {
      const path = this.#resolve(args.path, args.baseDir);
      this.#check(command, path);
      return path;
    };
    return {
      'plugin:path|resolve_directory': (args) => {
        const base = FAKE_BASE_DIRS[args.directory as BaseDirectory];
        return typeof args.path === 'string' ? joinPaths(base, args.path) : base;
      },
      'plugin:path|join': (args) => joinPaths(...(args.paths as string[])),
      'plugin:fs|exists': (args) => {
        const path = at(args, 'exists');
        return this.files.has(path) || this.dirs.has(path);
      },
      'plugin:fs|mkdir': (args) => {
        const path = at(args, 'mkdir');
        if (this.files.has(path)) nativeFailure('File exists (os error 17)');
        if (!args.recursive && !this.dirs.has(parentOf(path))) nativeFailure(NOT_FOUND);
        this.mkdirs(path);
        return null;
      },
      'plugin:fs|read_text_file': (args) => new TextDecoder().decode(this.#read(at(args, 'read_text_file'))),
      'plugin:fs|read_file': (args) => bytesToBase64(this.#read(at(args, 'read_file'))),
      'plugin:fs|write_text_file': (args) => {
        const path = at(args, 'write_text_file');
        this.#write(path, new TextEncoder().encode(String(args.data)), args.append === true);
        return null;
      },
      'plugin:fs|write_file': (args) => {
        const path = at(args, 'write_file');
        this.#write(path, base64ToBytes(String(args.data)), args.append === true);
        return null;
      },
      'plugin:fs|remove': (args) => {
        this.#remove(at(args, 'remove'), args.recursive === true);
        return null;
      },
      'plugin:fs|rename': (args) => {
        const from = this.#resolve(args.oldPath, args.oldPathBaseDir);
        const to = this.#resolve(args.newPath, args.newPathBaseDir);
        this.#check('rename', from);
        const file = this.files.get(from);
        if (!file) nativeFailure(NOT_FOUND);
        if (!this.dirs.has(parentOf(to))) nativeFailure(NOT_FOUND);
        this.files.delete(from);
        this.files.set(to, file);
        return null;
      },
      'plugin:fs|copy_file': (args) => {
        const from = this.#resolve(args.fromPath, args.fromPathBaseDir);
        const to = this.#resolve(args.toPath, args.toPathBaseDir);
        this.#check('copy_file', to);
        this.#write(to, this.#read(from), false);
        return null;
      },
      'plugin:fs|read_dir': (args) => {
        const path = at(args, 'read_dir');
        if (!this.dirs.has(path)) nativeFailure(NOT_FOUND);
        const dirs = [...this.dirs].filter((d) => parentOf(d) === path && d !== path);
        return [
          ...this.list(path).map((name) => ({ name, isDirectory: false, isFile: true, isSymlink: false })),
          ...dirs.map((d) => ({
            name: d.slice(path.length + 1),
            isDirectory: true,
            isFile: false,
            isSymlink: false,
          })),
        ].sort((a, b) => (a.name < b.name ? -1 : 1));
      },
      'plugin:fs|stat': (args) => {
        const path = at(args, 'stat');
        const file = this.files.get(path);
        if (!file && !this.dirs.has(path)) nativeFailure(NOT_FOUND);
        return {
          isFile: Boolean(file),
          isDirectory: !file,
          isSymlink: false,
          size: file?.bytes.length ?? 0,
          mtime: file?.mtime ?? null,
          atime: null,
          birthtime: null,
          readonly: false,
        };
      },
      'plugin:fs|create': (args) => {
        const path = at(args, 'create');
        this.#write(path, new Uint8Array(), false);
        const rid = this.#nextRid++;
        this.#handles.set(rid, path);
        return rid;
      },
      'plugin:fs|write': (args) => {
        const path = this.#handles.get(Number(args.rid));
        if (!path) nativeFailure('Bad resource id');
        this.#check('write', path);
        const bytes = base64ToBytes(String(args.data));
        const taken = bytes.subarray(0, Math.min(bytes.length, this.writeLimit));
        this.#write(path, taken, true);
        return taken.length;
      },
      'plugin:resources|close': (args) => {
        const path = this.#handles.get(Number(args.rid));
        if (path) this.#check('close', path);
        this.#handles.delete(Number(args.rid));
        return null;
      },
    };
  }
}
