// The shell plug-in's one granted command: opening a web, mail or telephone link with the
// system's default handler. No program is ever run.

import { invokePlugin } from './core';

export async function open(link: string): Promise<void> {
  await invokePlugin('shell', 'open', { path: link });
}
