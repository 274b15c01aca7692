import { afterEach, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import * as os from './os';

afterEach(() => clearMocks());

it.each([
  [() => os.platform(), 'platform', 'linux'],
  [() => os.type(), 'os_type', 'linux'],
  [() => os.family(), 'family', 'unix'],
  [() => os.arch(), 'arch', 'x86_64'],
  [() => os.version(), 'version', '12'],
  [() => os.exeExtension(), 'exe_extension', ''],
  [() => os.locale(), 'locale', null],
])('asks the os plug-in for %#', async (run, command, answer) => {
  const handler = vi.fn(() => answer);
  mockIpc(handler);
  await expect(run()).resolves.toBe(answer);
  expect(handler).toHaveBeenCalledWith(`plugin:os|${command}`, {});
});
