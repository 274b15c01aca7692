// The application process: relaunching (after an update) and ending it.

import { invokePlugin } from './core';

/** Starts the application anew; the page goes away with the current process. */
export async function relaunch(): Promise<void> {
  await invokePlugin('process', 'restart');
}

export async function exit(code = 0): Promise<void> {
  await invokePlugin('process', 'exit', { code });
}
