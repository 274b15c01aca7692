// For tests: a fake native side with an application folder in memory and the offline database on a
// real SQLite file, over which the HTTP plug-in and other commands can be played too.

import { fakeNative, type FakeCommand, type FakeHttp, type FakeNative } from './fake-native';
import { clearMocks } from '../mock';
import { FakeFiles } from './fake-files';
import {
  fakeOfflineSqlite,
  type FakeOfflineSqlite,
  type FakeOfflineSqliteOptions,
} from './fake-offline-sqlite';

export { FAKE_BASE_DIRS, FakeFiles, joinPaths, NOT_FOUND, type FailureRule } from './fake-files';
export { fakeOfflineSqlite, OFFLINE_DB_ERRORS, type FakeOfflineSqlite } from './fake-offline-sqlite';

export interface FakeDeviceOptions extends FakeOfflineSqliteOptions {
  files?: Record<string, string | Uint8Array>;
  http?: FakeHttp;
  commands?: Record<string, FakeCommand>;
}

export interface FakeDevice extends FakeNative {
  /** The commands the fake answers; a test may add some after creating it. */
  commands: Record<string, FakeCommand>;
  files: FakeFiles;
  sqlite: FakeOfflineSqlite;
  /** Calls of one command, in order. */
  called(cmd: string): Record<string, unknown>[];
  dispose(): void;
}

export function fakeDevice(options: FakeDeviceOptions = {}): FakeDevice {
  const files = new FakeFiles(options.files);
  const sqlite = fakeOfflineSqlite(options);
  const commands = { ...files.commands(), ...sqlite.commands, ...options.commands };
  const native = fakeNative({ http: options.http, commands });
  return {
    ...native,
    commands,
    files,
    sqlite,
    called: (cmd) => native.calls.filter((call) => call.cmd === cmd).map((call) => call.args),
    dispose() {
      clearMocks();
      sqlite.dispose();
    },
  };
}
