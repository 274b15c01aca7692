// The offline database's write command: a list of statements applied in one transaction on a
// connection of its own, so that a write lands whole or not at all. Reads and the schema go through
// the SQL plug-in (sql.ts) on the same file.

import type { OfflineSqlStatement } from './commands';
import { invoke } from './core';

export type { OfflineSqlStatement } from './commands';

/** The only database the command opens: `offline.db` in the application configuration directory. */
export const OFFLINE_DB_PATH = 'sqlite:offline.db';

/** Runs the statements in one transaction; rejects with the command's error text. */
export async function offlineDbTransaction(
  statements: OfflineSqlStatement[],
  dbPath: string = OFFLINE_DB_PATH,
): Promise<void> {
  await invoke('offline_db_transaction', { dbPath, statements });
}

/**
 * Moves a damaged `offline.db` with its log files aside in the configuration folder (kept for
 * support), so that the next load starts a fresh database. With `unlessRegularFile` only something
 * that cannot be a database file (a folder, a pipe) is moved. Answers the new file name, or null
 * when nothing was moved.
 */
export function setOfflineDbAside(options: { unlessRegularFile?: boolean } = {}): Promise<string | null> {
  return invoke('offline_db_set_aside', options);
}
