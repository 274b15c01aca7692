// Child processes of the end-to-end run: started with their output in a log file, ended by
// process group when the run ends; the processes of one spec file are found by a mark in their
// environment and ended when the file ends.
import { spawn } from 'node:child_process';
import { appendFileSync, closeSync, openSync, readdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';

const children = [];

// The child writes its output straight into its log file. A pipe read by this process would fill
// up while the runner is busy elsewhere, and the driver's application, whose output goes the same
// way, would then hang in its next write. A child that lives for the whole run is ended by
// `stopAll`; one started with `own` is its starter's to end.
export function start(name, command, args, { cwd, env, logDir, own = false }) {
  const log = openSync(join(logDir, `${name}.log`), 'a');
  const child = spawn(command, args, { cwd, env, detached: true, stdio: ['ignore', log, log] });
  closeSync(log);
  child.on('error', (error) => appendFileSync(join(logDir, `${name}.log`), `failed to start: ${error.message}\n`));
  if (!own) children.push(child);
  return child;
}

// After a failure: the lines of the logs that tell of a process that ended on its own (the
// application's web process, a crash), which the run's output would otherwise not show. `prefix`
// limits the report to the logs whose names begin with it.
export function reportEndedProcesses(logDir, prefix = '') {
  const ended = /Web process ended|crash|segmentation fault|aborted|core dumped/i;
  for (const name of readdirSync(logDir).filter((n) => n.startsWith(prefix))) {
    const lines = readFileSync(join(logDir, name), 'utf8').split('\n').filter((line) => ended.test(line));
    for (const line of lines.slice(-20)) console.log(`e2e: ${name}: ${line.slice(0, 400)}`);
  }
}

// The living processes that belong to one of the process groups `groups` or whose environment holds
// `entry` ("NAME=value"), as {pid, name}. A process that a spec started on its own, or that left its
// parent's process group, still carries the environment it was started with.
export function processesOf({ groups = [], entry }) {
  const found = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name) || Number(name) === process.pid) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const [state, , group] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      // A zombie has ended already; only its parent has not collected it yet.
      if (state === 'Z') continue;
      const marked = () => readFileSync(`/proc/${name}/environ`, 'latin1').split('\0').includes(entry);
      if (!groups.includes(Number(group)) && !marked()) continue;
      found.push({ pid: Number(name), name: stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')) });
    } catch {
      // Gone meanwhile, or not ours to read.
    }
  }
  return found;
}

const signal = (pid, name) => {
  try {
    process.kill(pid, name);
  } catch {
    // Already gone.
  }
};
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Ends the processes of `processesOf({groups, entry})`: SIGTERM first, SIGKILL to whatever still
// runs after `graceMs`. Answers once none of them runs (or after a second grace when something
// cannot be ended).
export async function endProcesses({ groups, entry, graceMs = 5000 }) {
  const remaining = () => processesOf({ groups, entry });
  for (const { pid } of remaining()) signal(pid, 'SIGTERM');
  const deadline = Date.now() + graceMs;
  while (remaining().length > 0 && Date.now() < deadline) await pause(100);
  for (const { pid } of remaining()) signal(pid, 'SIGKILL');
  while (remaining().length > 0 && Date.now() < deadline + graceMs) await pause(100);
}

export function stopAll() {
  for (const child of children.reverse()) {
    if (child.exitCode === null && child.signalCode === null) {
      try {
        process.kill(-child.pid, 'SIGTERM');
      } catch {
        // Already gone.
      }
    }
  }
}

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.unref();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

export async function waitForUrl(url, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    try {
      await fetch(url, { signal: AbortSignal.timeout(2000) });
      return;
    } catch (error) {
      if (Date.now() > deadline) throw new Error(`${url} did not answer: ${error.message}`);
      await new Promise((r) => setTimeout(r, 200));
    }
  }
}
