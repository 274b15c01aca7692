import { afterEach, expect, it, vi } from 'vitest';
import * as app from './app';
import { clearMocks, mockIpc } from './mock';

afterEach(() => clearMocks());

it.each([
  [() => app.getVersion(), 'version', '1.4.2'],
  [() => app.getName(), 'name', 'Pelmora'],
  [() => app.getIdentifier(), 'identifier', 'com.tandivo.pelmora'],
  [() => app.getShellVersion(), 'shell_version', '1.0.0'],
  [() => app.getBundleType(), 'bundle_type', null],
  [() => app.supportsMultipleWindows(), 'supports_multiple_windows', true],
])('asks the app plug-in for %#', async (run, command, answer) => {
  const handler = vi.fn(() => answer);
  mockIpc(handler);
  await expect(run()).resolves.toBe(answer);
  expect(handler).toHaveBeenCalledWith(`plugin:app|${command}`, {});
});
