// The app plug-in: the application's own name, version and identifier from its manifest.

import { invokePlugin } from './core';

export const getVersion = (): Promise<string> => invokePlugin<string>('app', 'version');
export const getName = (): Promise<string> => invokePlugin<string>('app', 'name');
export const getIdentifier = (): Promise<string> => invokePlugin<string>('app', 'identifier');
export const getShellVersion = (): Promise<string> => invokePlugin<string>('app', 'shell_version');
/** The kind of installed package, or null when the application does not run from one. */
export const getBundleType = (): Promise<string | null> => invokePlugin<string | null>('app', 'bundle_type');
export const supportsMultipleWindows = (): Promise<boolean> =>
  invokePlugin<boolean>('app', 'supports_multiple_windows');
