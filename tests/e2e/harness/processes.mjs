// Child processes of the end-to-end run: started with their output in a log file, ended by
// process group when the run ends.
import { spawn } from 'node:child_process';
import { appendFileSync, closeSync, openSync, readdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';

const children = [];

// The child writes its output straight into its log file. A pipe read by this process would
// fill up while the runner waits for the test files (spawnSync), and the driver's application, whose
// output goes the same way, would then hang in its next write.
export function start(name, command, args, { cwd, env, logDir }) {
  const log = openSync(join(logDir, `${name}.log`), 'a');
  const child = spawn(command, args, { cwd, env, detached: true, stdio: ['ignore', log, log] });
  closeSync(log);
  child.on('error', (error) => appendFileSync(join(logDir, `${name}.log`), `failed to start: ${error.message}\n`));
  children.push(child);
  return child;
}

// After a failed run: the lines of the logs that tell of a process that ended on its own (the
// application's web process, a crash), which the run's output would otherwise not show.
export function reportEndedProcesses(logDir) {
  const ended = /Web process ended|crash|segmentation fault|aborted|core dumped/i;
  for (const name of readdirSync(logDir)) {
    const lines = readFileSync(join(logDir, name), 'utf8').split('\n').filter((line) => ended.test(line));
    for (const line of lines.slice(-20)) console.log(`e2e: ${name}: ${line.slice(0, 400)}`);
  }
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
