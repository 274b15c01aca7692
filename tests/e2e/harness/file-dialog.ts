// The system's file chooser answered as a person would: the application opens the GTK dialog as a
// window of its own on the run's display, and the test types the file's path into the dialog's
// location field (Ctrl+L, the path, Return) through xdotool, so the page gets the path back from
// the real dialog plug-in.
import { execFileSync } from 'node:child_process';

const xdotool = (...args: string[]) => execFileSync('xdotool', args, { encoding: 'utf8' }).trim();

// The mapped windows of the display that carry a name (GTK names every toplevel it shows).
function visibleWindows(): string[] {
  try {
    return xdotool('search', '--onlyvisible', '--name', '.').split('\n').filter(Boolean);
  } catch {
    // xdotool ends with status 1 when nothing matches.
    return [];
  }
}

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitUntil<T>(what: string, probe: () => T | undefined, limitMs: number): Promise<T> {
  const deadline = Date.now() + limitMs;
  for (;;) {
    const found = probe();
    if (found !== undefined) return found;
    if (Date.now() > deadline) throw new Error(`${what} within ${limitMs} ms`);
    await pause(100);
  }
}

/**
 * Runs `open` (the click that makes the application show its open-file dialog), waits for the
 * dialog's window, picks `path` in it and waits until the dialog has closed. `path` must be
 * absolute. An `open` that shows no dialog fails after `limitMs`.
 */
export async function chooseFileInOpenDialog(
  path: string,
  open: () => unknown,
  { limitMs = 15_000 }: { limitMs?: number } = {},
): Promise<void> {
  if (!path.startsWith('/')) throw new Error(`the path to choose must be absolute: ${path}`);
  const before = new Set(visibleWindows());
  await open();
  const dialog = await waitUntil(
    'no file dialog appeared',
    () => visibleWindows().find((id) => !before.has(id)),
    limitMs,
  );
  // The chooser lists its folder before it takes keys reliably; give it that moment.
  await pause(500);
  xdotool('windowfocus', '--sync', dialog);
  xdotool('key', '--clearmodifiers', 'ctrl+l');
  await pause(200);
  xdotool('type', '--delay', '20', path);
  await pause(200);
  xdotool('key', 'Return');
  await waitUntil('the file dialog did not close', () => (visibleWindows().includes(dialog) ? undefined : true), limitMs);
}
