// Real user input through the X server of the run (xdotool): trusted clicks and keystrokes at page
// coordinates, where events fired from script would not count as a person's gesture.
import { execFileSync } from 'node:child_process';

import type { App } from './app.ts';
import { until } from './backend.ts';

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

/**
 * Clicks the centre of the first element that matches `selector`, as a person would. The click goes
 * out once the element holds still (a video's size arriving or a banner coming in moves what lies
 * below) and once nothing lies over its centre, or after a short wait for an element that stays
 * covered.
 */
export async function clickOn(app: App, selector: string): Promise<void> {
  const place = () =>
    app.execute((s: string) => {
      const element = document.querySelector(s);
      if (!element) return null;
      element.scrollIntoView({ block: 'center', inline: 'center' });
      const rect = element.getBoundingClientRect();
      const x = rect.left + rect.width / 2;
      const y = rect.top + rect.height / 2;
      const top = document.elementFromPoint(x, y);
      return { x, y, open: top !== null && (element === top || element.contains(top)) };
    }, selector) as Promise<{ x: number; y: number; open: boolean } | null>;
  const origin = await viewportOrigin(app);
  const deadline = Date.now() + 3000;
  const missing = () => new Error(`nothing matches ${selector}`);
  let centre = await place();
  if (!centre) throw missing();
  for (;;) {
    await new Promise((r) => setTimeout(r, 100));
    const again = await place();
    if (!again) throw missing();
    const settled = again.open && again.x === centre.x && again.y === centre.y;
    centre = again;
    if (settled || Date.now() > deadline) break;
  }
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

// Types into a field as a person does: a click into it, everything selected, the new text.
// The keys go only once the click has focused the field (a busy web view handles the click after
// keys sent right behind it), and the call returns only once the keys have landed: typing may
// change the page (errors cleared, fields moved).
export async function fillIn(app: App, selector: string, text: string): Promise<void> {
  await clickOn(app, selector);
  const focused = () => app.execute((s: string) => document.activeElement === document.querySelector(s), selector);
  await until(`${selector} to take the focus`, async () => ((await focused()) ? true : undefined), 10_000);
  pressKey('ctrl+a');
  typeText(text);
  const value = () => app.execute((s: string) => (document.querySelector(s) as HTMLInputElement | null)?.value, selector);
  await until(`${selector} to hold what was typed`, async () => ((await value()) === text ? true : undefined), 10_000);
}
