// The system's file chooser answered as a person would: the application opens the GTK dialog as a
// window of its own on the run's display, and the test types the file's path into the dialog's
// location field (Ctrl+L, the path, Return) through xdotool, so the page gets the path back from
// the real dialog plug-in. The windows are listed with xwininfo.
import { execFileSync } from 'node:child_process';

const run = (command: string, ...args: string[]) => execFileSync(command, args, { encoding: 'utf8', timeout: 10_000 }).trim();

// The mapped top-level windows of the display. GTK leaves the chooser without name or class, so
// the root window's children are read with their map state rather than searched by name.
function visibleWindows(): string[] {
  const ids = run('xwininfo', '-root', '-children').match(/^\s+(0x[0-9a-f]+)/gm) ?? [];
  return ids
    .map((id) => id.trim())
    .filter((id) => {
      try {
        return /Map State: IsViewable/.test(run('xwininfo', '-id', id));
      } catch {
        // The window went away between the two reads.
        return false;
      }
    });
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
  run('xdotool', 'windowfocus', dialog);
  await pause(200);
  run('xdotool', 'key', '--clearmodifiers', 'ctrl+l');
  await pause(300);
  run('xdotool', 'type', '--delay', '20', path);
  await pause(300);
  run('xdotool', 'key', 'Return');
  await waitUntil('the file dialog did not close', () => (visibleWindows().includes(dialog) ? undefined : true), limitMs);
}
