// The path plug-in: the application's base directories and lexical path operations, answered by
// the native side so that they follow the platform's rules.

import { invokePlugin } from './core';

/** The base directories that path and file-system calls name. */
export const BaseDirectory = {
  AppConfig: 'AppConfig',
  AppData: 'AppData',
  AppLocalData: 'AppLocalData',
  AppCache: 'AppCache',
  AppLog: 'AppLog',
  Resource: 'Resource',
  Download: 'Download',
  Home: 'Home',
  Temp: 'Temp',
} as const;
export type BaseDirectory = (typeof BaseDirectory)[keyof typeof BaseDirectory];

export const sep = '/';
export const delimiter = ':';

function resolveDirectory(directory: BaseDirectory, path?: string): Promise<string> {
  return invokePlugin<string>('path', 'resolve_directory', { directory, path });
}

export const appConfigDir = (): Promise<string> => resolveDirectory(BaseDirectory.AppConfig);
export const appDataDir = (): Promise<string> => resolveDirectory(BaseDirectory.AppData);
export const appLocalDataDir = (): Promise<string> => resolveDirectory(BaseDirectory.AppLocalData);
export const appCacheDir = (): Promise<string> => resolveDirectory(BaseDirectory.AppCache);
export const appLogDir = (): Promise<string> => resolveDirectory(BaseDirectory.AppLog);
export const resourceDir = (): Promise<string> => resolveDirectory(BaseDirectory.Resource);
export const downloadDir = (): Promise<string> => resolveDirectory(BaseDirectory.Download);
export const homeDir = (): Promise<string> => resolveDirectory(BaseDirectory.Home);
export const tempDir = (): Promise<string> => resolveDirectory(BaseDirectory.Temp);

/** A path inside the resource directory. */
export const resolveResource = (path: string): Promise<string> =>
  resolveDirectory(BaseDirectory.Resource, path);

/** Joins the parts; a later absolute part replaces what came before. Answers the normal form. */
export const join = (...paths: string[]): Promise<string> => invokePlugin<string>('path', 'join', { paths });

/** Like `join`, but a relative result is made absolute against the working directory. */
export const resolve = (...paths: string[]): Promise<string> =>
  invokePlugin<string>('path', 'resolve', { paths });

export const normalize = (path: string): Promise<string> =>
  invokePlugin<string>('path', 'normalize', { path });

/** The parent; rejects for the root. */
export const dirname = (path: string): Promise<string> => invokePlugin<string>('path', 'dirname', { path });

/** The extension without its dot ("mp4"); rejects when there is none. */
export const extname = (path: string): Promise<string> => invokePlugin<string>('path', 'extname', { path });

/** The last component, without `ext` when it ends with it. */
export const basename = (path: string, ext?: string): Promise<string> =>
  invokePlugin<string>('path', 'basename', { path, ext });

export const isAbsolute = (path: string): Promise<boolean> =>
  invokePlugin<boolean>('path', 'is_absolute', { path });
