// Real user input through the X server of the run (xdotool): trusted clicks and keystrokes at page
// coordinates, where events fired from script would not count as a person's gesture.
import { execFileSync } from 'node:child_process';

import type { App } from './app.ts';

const xdotool = (...args: string[]) => execFileSync('xdotool', args, { stdio: 'ignore' });

// Where the page's viewport origin lies on the screen: the pointer is moved twice and the page
// reports where the second move arrived.
async function viewportOrigin(app: App): Promise<{ x: number; y: number }> {
  await app.execute(() => {
    const w = window as any;
    w.__e2ePointer = null;
    addEventListener('mousemove', (e) => (w.__e2ePointer = [e.clientX, e.clientY]), { capture: true });
  });
  xdotool('mousemove', '301', '301');
  xdotool('mousemove', '300', '300');
  const deadline = Date.now() + 5000;
  for (;;) {
    const seen = (await app.execute(() => (window as any).__e2ePointer)) as [number, number] | null;
    if (seen) return { x: 300 - seen[0], y: 300 - seen[1] };
    if (Date.now() > deadline) throw new Error('the page did not see the pointer move');
    await new Promise((r) => setTimeout(r, 50));
  }
}

/** Clicks the centre of the first element that matches `selector`, as a person would. */
export async function clickOn(app: App, selector: string): Promise<void> {
  const centre = (await app.execute((s: string) => {
    const element = document.querySelector(s);
    if (!element) return null;
    element.scrollIntoView({ block: 'center', inline: 'center' });
    const rect = element.getBoundingClientRect();
    return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2 };
  }, selector)) as { x: number; y: number } | null;
  if (!centre) throw new Error(`nothing matches ${selector}`);
  const origin = await viewportOrigin(app);
  xdotool('mousemove', String(Math.round(origin.x + centre.x)), String(Math.round(origin.y + centre.y)), 'click', '1');
}

/** Types text into whatever has the keyboard focus. */
export function typeText(text: string): void {
  xdotool('type', '--delay', '20', text);
}

/** Presses one key (an X keysym name such as "Escape" or "ctrl+b") on whatever has the focus. */
export function pressKey(key: string): void {
  xdotool('key', key);
}
