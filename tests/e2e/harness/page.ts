// What a test does inside the page beyond one command call: native events recorded as they
// arrive, and calls that may outlast the driver's script time limit.
import type { App } from './app.ts';

// Starts recording the payloads of `event` in the page (through the event plug-in, as the web
// interface's `listen` does); `recordedEvents` reads them.
export async function recordEvents(app: App, event: string): Promise<void> {
  const answer = (await app.executeAsync(
    (event: string, done: (r: unknown) => void) => {
      const w = window as any;
      const ipc = w.__PELMORA_IPC__;
      w.__e2eEvents ??= {};
      if (w.__e2eEvents[event]) return done({ ok: true });
      const seen: unknown[] = [];
      w.__e2eEvents[event] = seen;
      const handler = ipc.transformCallback((message: any) => seen.push(message.payload));
      ipc.invoke('plugin:event|listen', { event, handler }).then(
        () => done({ ok: true }),
        (rejection: unknown) => done({ ok: false, rejection }),
      );
    },
    event,
  )) as { ok: boolean; rejection?: unknown };
  if (!answer.ok) throw new Error(`listen ${event}: ${String(answer.rejection)}`);
}

// The payloads recorded so far; `clear` empties the record after reading it.
export async function recordedEvents(app: App, event: string, { clear = false } = {}): Promise<any[]> {
  return app.execute(
    (event: string, clear: boolean) => {
      const seen = (window as any).__e2eEvents?.[event] ?? [];
      const copy = seen.slice();
      if (clear) seen.length = 0;
      return copy;
    },
    event,
    clear,
  ) as Promise<any[]>;
}

// Starts a command in the page without waiting for it; `settled` answers its outcome once it has
// one. For calls that may outlast the driver's script time limit.
export async function startInvoke(app: App, cmd: string, args: unknown): Promise<number> {
  return app.execute(
    (cmd: string, args: unknown) => {
      const w = window as any;
      w.__e2eCalls ??= [];
      const slot: { done: boolean; outcome?: unknown } = { done: false };
      w.__e2eCalls.push(slot);
      w.__PELMORA_IPC__.invoke(cmd, args).then(
        (value: unknown) => Object.assign(slot, { done: true, outcome: { ok: true, value } }),
        (rejection: unknown) => Object.assign(slot, { done: true, outcome: { ok: false, rejection } }),
      );
      return w.__e2eCalls.length - 1;
    },
    cmd,
    args,
  ) as Promise<number>;
}

export async function settled(app: App, call: number, limitMs = 120_000): Promise<{ ok: boolean; value?: any; rejection?: unknown }> {
  const deadline = Date.now() + limitMs;
  for (;;) {
    const slot = (await app.execute((call: number) => (window as any).__e2eCalls[call], call)) as { done: boolean; outcome?: any };
    if (slot.done) return slot.outcome;
    if (Date.now() > deadline) throw new Error(`call ${call} did not settle within ${limitMs} ms`);
    await new Promise((r) => setTimeout(r, 250));
  }
}

// Loads `path` as a new page (a new boot of the interface), after replacing local storage when
// `stored` is given; answers once the new page has loaded.
export async function openPage(app: App, path: string, stored?: Record<string, string>) {
  await app.execute(
    (path: string, stored: Record<string, string> | null) => {
      if (stored) {
        localStorage.clear();
        for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
      }
      (window as any).__e2eOldPage = true;
      location.assign(path);
    },
    path,
    stored ?? null,
  );
  await app.waitUntil(
    async () => app.execute(() => !(window as any).__e2eOldPage && document.readyState === 'complete'),
    { timeout: 30000, timeoutMsg: `${path} did not load` },
  );
}
