// The file-system plug-in. Paths are absolute, or relative to a base directory given as `baseDir`;
// the native side checks each one against the file-system scope (the application's directories,
// Downloads and files the user picked) and refuses anything outside. Bytes travel as base64 text.

import { asBytes, base64ToBytes, bytesToBase64 } from './bytes';
import { invokePlugin } from './core';
import type { BaseDirectory } from './path';

export { BaseDirectory } from './path';

export interface BaseOptions {
  baseDir?: BaseDirectory;
}

export interface WriteFileOptions extends BaseOptions {
  /** Adds to the end instead of replacing the content. */
  append?: boolean;
  /** Creates the file when missing (the default); false fails instead. */
  create?: boolean;
}

export interface MkdirOptions extends BaseOptions {
  recursive?: boolean;
}

export interface RemoveOptions extends BaseOptions {
  /** Removes a directory with everything in it. */
  recursive?: boolean;
}

export interface RenameOptions {
  oldPathBaseDir?: BaseDirectory;
  newPathBaseDir?: BaseDirectory;
}

export interface CopyFileOptions {
  fromPathBaseDir?: BaseDirectory;
  toPathBaseDir?: BaseDirectory;
}

export interface OpenOptions extends BaseOptions {
  read?: boolean;
  write?: boolean;
  append?: boolean;
  truncate?: boolean;
  create?: boolean;
  createNew?: boolean;
}

export interface DirEntry {
  name: string;
  isDirectory: boolean;
  isFile: boolean;
  isSymlink: boolean;
}

export interface FileInfo {
  isFile: boolean;
  isDirectory: boolean;
  isSymlink: boolean;
  size: number;
  mtime: Date | null;
  atime: Date | null;
  birthtime: Date | null;
  readonly: boolean;
}

interface WireFileInfo extends Omit<FileInfo, 'mtime' | 'atime' | 'birthtime'> {
  mtime: number | null;
  atime: number | null;
  birthtime: number | null;
}

type Bytes = Uint8Array | ArrayBuffer | ArrayBufferView;

const call = <T>(command: string, args: object): Promise<T> => invokePlugin<T>('fs', command, args);
const toDate = (ms: number | null): Date | null => (ms === null ? null : new Date(ms));

export function readTextFile(path: string, options: BaseOptions = {}): Promise<string> {
  return call<string>('read_text_file', { path, ...options });
}

export async function readFile(path: string, options: BaseOptions = {}): Promise<Uint8Array<ArrayBuffer>> {
  return base64ToBytes(await call<string>('read_file', { path, ...options }));
}

export async function writeTextFile(
  path: string,
  data: string,
  options: WriteFileOptions = {},
): Promise<void> {
  await call('write_text_file', { path, data, ...options });
}

export async function writeFile(path: string, data: Bytes, options: WriteFileOptions = {}): Promise<void> {
  await call('write_file', { path, data: bytesToBase64(asBytes(data)), ...options });
}

/** Whether the path exists; a path outside the scope rejects instead of answering false. */
export function exists(path: string, options: BaseOptions = {}): Promise<boolean> {
  return call<boolean>('exists', { path, ...options });
}

export async function mkdir(path: string, options: MkdirOptions = {}): Promise<void> {
  await call('mkdir', { path, ...options });
}

/** The entries of a directory, sorted by name. */
export function readDir(path: string, options: BaseOptions = {}): Promise<DirEntry[]> {
  return call<DirEntry[]>('read_dir', { path, ...options });
}

export async function remove(path: string, options: RemoveOptions = {}): Promise<void> {
  await call('remove', { path, ...options });
}

export async function rename(oldPath: string, newPath: string, options: RenameOptions = {}): Promise<void> {
  await call('rename', { oldPath, newPath, ...options });
}

/** Copies a file, replacing the target when it exists. */
export async function copyFile(
  fromPath: string,
  toPath: string,
  options: CopyFileOptions = {},
): Promise<void> {
  await call('copy_file', { fromPath, toPath, ...options });
}

/** Details of the file a path names, following a symbolic link (`isSymlink` tells about the link). */
export async function stat(path: string, options: BaseOptions = {}): Promise<FileInfo> {
  const info = await call<WireFileInfo>('stat', { path, ...options });
  return { ...info, mtime: toDate(info.mtime), atime: toDate(info.atime), birthtime: toDate(info.birthtime) };
}

/** An open file; close it when done, also after a failure. */
export class FileHandle {
  constructor(readonly rid: number) {}

  /** Writes all the bytes; answers how many were written. */
  write(data: Bytes): Promise<number> {
    return call<number>('write', { rid: this.rid, data: bytesToBase64(asBytes(data)) });
  }

  async close(): Promise<void> {
    await call('close', { rid: this.rid });
  }
}

/** Opens a file; without `write` or `append` it is opened for reading. */
export async function open(path: string, options: OpenOptions = {}): Promise<FileHandle> {
  return new FileHandle(await call<number>('open', { path, ...options }));
}

/** Creates a file for writing, emptying it when it exists. */
export async function create(path: string, options: BaseOptions = {}): Promise<FileHandle> {
  return new FileHandle(await call<number>('create', { path, ...options }));
}

/** The lines of a text file, read one at a time, without their line endings. */
export async function readTextFileLines(
  path: string,
  options: BaseOptions = {},
): Promise<AsyncIterableIterator<string>> {
  const rid = await call<number>('read_text_file_lines', { path, ...options });
  let finished = false;
  const iterator: AsyncIterableIterator<string> = {
    async next(): Promise<IteratorResult<string>> {
      if (finished) return { done: true, value: undefined };
      const next = await call<{ line: string | null; done: boolean }>('read_text_file_lines_next', { rid });
      if (next.done || next.line === null) {
        finished = true;
        return { done: true, value: undefined };
      }
      return { done: false, value: next.line };
    },
    [Symbol.asyncIterator]() {
      return iterator;
    },
  };
  return iterator;
}
