// What the memory benchmark reads of a program's processes: their sizes from /proc, the web
// content process split by kind of mapping, its CPU time, and the bare web view it is set beside.
import { spawn } from 'node:child_process';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

export interface Measure {
  rss: number;
  pss: number;
  privateDirty: number;
}

// Every living process below `root` (the root itself when `withRoot`), read from /proc.
export function descendants(root: number, withRoot: boolean): { pid: number; name: string }[] {
  const children = new Map<number, { pid: number; name: string }[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
      const [state, parent] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      if (state === 'Z') continue;
      const list = children.get(Number(parent)) ?? [];
      list.push({ pid: Number(entry), name });
      children.set(Number(parent), list);
    } catch {
      // Gone meanwhile.
    }
  }
  const found: { pid: number; name: string }[] = [];
  const walk = (pid: number) => {
    for (const child of children.get(pid) ?? []) {
      found.push(child);
      walk(child.pid);
    }
  };
  if (withRoot) found.push({ pid: root, name: readFileSync(`/proc/${root}/comm`, 'utf8').trim() });
  walk(root);
  return found;
}

// Sizes in KiB from smaps_rollup, summed over the processes and kept for each by name.
export function measure(processes: { pid: number; name: string }[]) {
  const total: Measure = { rss: 0, pss: 0, privateDirty: 0 };
  const each: Record<string, Measure> = {};
  for (const { pid, name } of processes) {
    let text: string;
    try {
      text = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    } catch {
      continue;
    }
    const field = (key: string) => Number(new RegExp(`^${key}:\\s+(\\d+) kB`, 'm').exec(text)?.[1] ?? 0);
    const m = { rss: field('Rss'), pss: field('Pss'), privateDirty: field('Private_Dirty') };
    total.rss += m.rss;
    total.pss += m.pss;
    total.privateDirty += m.privateDirty;
    const key = each[name] ? `${name}#${pid}` : name;
    each[key] = m;
  }
  return { total, each };
}

// What a process's pages are, by kind of mapping: the share of each in RSS, PSS and private
// dirty pages (KiB). Anonymous memory is the program's own (the script heap, the page's objects,
// decoded pictures, drawing buffers); the rest are the files mapped, libraries mostly.
const KINDS: [string, RegExp][] = [
  ['media libraries', /gstreamer|libgst|libav(codec|format|util|filter)|libswscale|libswresample|libdav1d|libx26|libvpx|libopenh264|liborc/],
  ['graphics libraries', /mesa|gallium|dri|libLLVM|libEGL|libGL|libgbm|libvulkan|libepoxy|libdrm/],
  ['web engine libraries', /libwebkit|libjavascriptcore/],
  ['text and fonts', /libicu|\.ttf|\.otf|fontconfig|libharfbuzz|libfreetype/],
  ['other files', /^\//],
];
export function breakdown(pid: number): Record<string, Measure> {
  const kinds: Record<string, Measure> = {};
  let kind = 'anonymous';
  let text = '';
  try {
    text = readFileSync(`/proc/${pid}/smaps`, 'utf8');
  } catch {
    return kinds;
  }
  for (const line of text.split('\n')) {
    const mapping = /^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/.exec(line);
    if (mapping) {
      const path = mapping[1] ?? '';
      kind = path.startsWith('/') ? (KINDS.find(([, pattern]) => pattern.test(path))?.[0] ?? 'other files') : path === '[heap]' ? 'malloc heap' : 'anonymous';
      kinds[kind] ??= { rss: 0, pss: 0, privateDirty: 0 };
      continue;
    }
    const field = /^(Rss|Pss|Private_Dirty):\s+(\d+) kB/.exec(line);
    if (!field) continue;
    const key = field[1] === 'Rss' ? 'rss' : field[1] === 'Pss' ? 'pss' : 'privateDirty';
    kinds[kind]![key] += Number(field[2]);
  }
  return kinds;
}

// The bare view: one line in names the screen, "shown <name>" comes back once it has loaded.
export function startBare() {
  const child = spawn(process.env.PELMORA_BENCH_BARE!, [], { stdio: ['pipe', 'pipe', 'ignore'] });
  const waiting = new Map<string, () => void>();
  createInterface({ input: child.stdout! }).on('line', (line) => {
    const shown = /^shown (.+)$/.exec(line)?.[1];
    if (shown) waiting.get(shown)?.();
  });
  return {
    pid: child.pid!,
    show: (screen: string) =>
      new Promise<void>((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`the bare view did not show ${screen}`)), 60_000);
        // An address loaded is answered as "shown url".
        const key = screen.startsWith('url ') ? 'url' : screen;
        waiting.set(key, () => {
          clearTimeout(timer);
          waiting.delete(key);
          resolve();
        });
        child.stdin!.write(`${screen}\n`);
      }),
    end: () => {
      child.stdin!.end();
      child.kill('SIGTERM');
    },
  };
}

// User and system time of a process so far, in clock ticks (a hundredth of a second here); with
// `withChildren`, its waited-for children's too, so that threads and helpers that end meanwhile
// still count.
export function cpuTicks(pid: number, withChildren = false): number {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return fields.slice(11, withChildren ? 15 : 13).reduce((sum, field) => sum + Number(field), 0);
}

// Keeps a copy of each web content process's smaps in PELMORA_BENCH_SMAPS (when set), to split its
// anonymous memory by mapping afterwards.
export function keepSmaps(label: string, processes: { pid: number; name: string; side: string }[]) {
  const dir = process.env.PELMORA_BENCH_SMAPS;
  if (!dir) return;
  mkdirSync(dir, { recursive: true });
  for (const p of processes.filter((p) => p.name.startsWith('WebKitWebProces'))) {
    try {
      writeFileSync(join(dir, `${label}-${p.side}-${p.pid}.smaps`), readFileSync(`/proc/${p.pid}/smaps`, 'utf8'));
    } catch {
      // Gone meanwhile.
    }
  }
}
