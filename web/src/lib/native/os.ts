// The operating-system plug-in: facts about the platform the application runs on.

import { invokePlugin } from './core';

export type Platform = 'linux' | 'macos' | 'windows' | 'ios' | 'android';
export type OsType = Platform;
export type Family = 'unix' | 'windows';
export type Arch = 'x86_64' | 'aarch64' | (string & {});

export const platform = (): Promise<Platform> => invokePlugin<Platform>('os', 'platform');
export const type = (): Promise<OsType> => invokePlugin<OsType>('os', 'os_type');
export const family = (): Promise<Family> => invokePlugin<Family>('os', 'family');
export const arch = (): Promise<Arch> => invokePlugin<Arch>('os', 'arch');
/** The system's version text (on Linux the distribution's version, else the kernel release). */
export const version = (): Promise<string> => invokePlugin<string>('os', 'version');
/** "" on Linux and macOS, "exe" on Windows. */
export const exeExtension = (): Promise<string> => invokePlugin<string>('os', 'exe_extension');
/** The user's locale as a BCP-47 tag ("en-US"); null when the system names none. */
export const locale = (): Promise<string | null> => invokePlugin<string | null>('os', 'locale');
