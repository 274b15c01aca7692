// The application process: relaunching after an update.

import { invokePlugin } from './core';

/** Starts the application anew; the page goes away with the current process. */
export async function relaunch(): Promise<void> {
  await invokePlugin('process', 'restart');
}
