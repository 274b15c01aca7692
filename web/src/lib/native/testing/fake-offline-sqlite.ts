// For tests: the SQL plug-in and the `offline_db_transaction` command over a real SQLite file, so
// that the offline database's statements run as they do in the application. The command is played
// as the native side runs it: the path rules, a connection of its own per call, BEGIN IMMEDIATE,
// every number bound as REAL, statements other than reads and writes of data refused, the error
// texts in the order in which they can occur, and a rollback that leaves nothing of a failed call.

import Database from 'better-sqlite3';
import { existsSync, lstatSync, mkdirSync, mkdtempSync, renameSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { nativeFailure, type FakeCommand } from './fake-native';

export const OFFLINE_DB_ERRORS = {
  scheme: 'Offline DB path must use the sqlite: scheme',
  notAllowed: 'Offline DB path is not allowed',
  resolveDir: 'Failed to resolve app config dir: ',
  createDir: 'Failed to create app config dir: ',
  open: 'Failed to open offline DB: ',
  configure: 'Failed to configure offline DB: ',
  begin: 'Failed to start offline DB transaction: ',
  execute: 'Failed to execute offline DB statement: ',
  commit: 'Failed to commit offline DB transaction: ',
} as const;

type SqlValue = null | number | bigint | string;

// What the command refuses besides the authorizer's table rule: a page must not end, split or
// nest the command's transaction, change the schema or the connection, or reach another file.
const refusedStatement =
  /^\s*(?:begin|commit|end|rollback|savepoint|release|pragma|create|drop|alter|attach|detach|vacuum|reindex|analyze)\b/i;

function decodeStatement(element: unknown, index: number): { query: string; values: unknown[] } {
  const fault = (cause: string) =>
    nativeFailure(`invalid args \`statements\` for command \`offline_db_transaction\`: ${cause}`);
  if (Array.isArray(element)) {
    if (element.length !== 2) fault(`invalid length ${element.length}, expected 2 elements at ${index}`);
    const [query, values] = element as [unknown, unknown];
    if (typeof query !== 'string') fault(`expected a string at ${index}`);
    if (values !== null && !Array.isArray(values)) fault(`expected a sequence at ${index}`);
    return { query: query as string, values: (values as unknown[] | null) ?? [] };
  }
  if (typeof element !== 'object' || element === null) fault(`expected struct OfflineSqlStatement`);
  const { query, values } = element as { query?: unknown; values?: unknown };
  if (typeof query !== 'string') fault('missing field `query`');
  if (values !== undefined && values !== null && !Array.isArray(values)) fault('expected a sequence');
  return { query: query as string, values: (values as unknown[] | null | undefined) ?? [] };
}

// The command's binding: every number as REAL, booleans as the integers 1 and 0, lists and objects
// as their compact JSON text.
function bindForCommand(value: unknown): SqlValue {
  if (value === null) return null;
  if (typeof value === 'boolean') return value ? 1n : 0n;
  if (typeof value === 'number' || typeof value === 'string') return value;
  return JSON.stringify(value);
}

// The plug-in's own binding for reads: whole numbers as INTEGER.
function bindForPlugin(value: unknown): SqlValue {
  if (typeof value === 'number' && Number.isSafeInteger(value)) return BigInt(value);
  return bindForCommand(value);
}

// "$N" takes the N-th value; parameters without a value stay NULL, as SQLite leaves them.
function parameters(query: string, values: unknown[], bind: (value: unknown) => SqlValue) {
  const named: Record<string, SqlValue> = {};
  for (const match of query.matchAll(/\$(\d+)/g)) {
    const position = Number(match[1]);
    named[String(position)] = position <= values.length ? bind(values[position - 1]) : null;
  }
  return named;
}

const causeOf = (error: unknown): string => (error instanceof Error ? error.message : String(error));

export interface FakeOfflineSqliteOptions {
  /** How long a connection waits for another one's lock, in ms (the command's is 5000). */
  busyTimeoutMs?: number;
}

export interface FakeOfflineSqlite {
  /** The database file, for assertions through `open()`. */
  file: string;
  /** The configuration folder that the command resolves; an error makes its resolution fail. */
  configDir: string | Error;
  commands: Record<string, FakeCommand>;
  /** A separate connection to the file, for assertions and for holding locks. */
  open(): Database.Database;
  /** The statements of every command call, in order. */
  transactions: { query: string; values: unknown[] }[][];
  dispose(): void;
}

export function fakeOfflineSqlite(options: FakeOfflineSqliteOptions = {}): FakeOfflineSqlite {
  const root = mkdtempSync(join(tmpdir(), 'pelmora-offline-'));
  mkdirSync(join(root, 'config'));
  const busyTimeoutMs = options.busyTimeoutMs ?? 5000;
  const opened: Database.Database[] = [];
  let plugin: Database.Database | null = null;

  const fake: FakeOfflineSqlite = {
    file: join(root, 'config', 'offline.db'),
    configDir: join(root, 'config'),
    transactions: [],
    commands: {},
    open() {
      const db = new Database(fake.file, { timeout: busyTimeoutMs });
      opened.push(db);
      return db;
    },
    dispose() {
      for (const db of opened) if (db.open) db.close();
      if (plugin?.open) plugin.close();
      rmSync(root, { recursive: true, force: true });
    },
  };

  const pluginDb = (db: unknown): Database.Database => {
    if (db !== 'sqlite:offline.db') nativeFailure(`database ${String(db)} not loaded`);
    if (!plugin) nativeFailure(`database ${String(db)} not loaded`);
    return plugin;
  };

  function transaction(args: Record<string, unknown>): null {
    if (typeof args.dbPath !== 'string') {
      nativeFailure(
        'invalid args `dbPath` for command `offline_db_transaction`: missing required key dbPath',
      );
    }
    if (!Array.isArray(args.statements)) {
      nativeFailure(
        'invalid args `statements` for command `offline_db_transaction`: missing required key statements',
      );
    }
    const statements = (args.statements as unknown[]).map(decodeStatement);
    if (!args.dbPath.startsWith('sqlite:')) nativeFailure(OFFLINE_DB_ERRORS.scheme);
    if (args.dbPath.slice('sqlite:'.length) !== 'offline.db') nativeFailure(OFFLINE_DB_ERRORS.notAllowed);
    if (fake.configDir instanceof Error) nativeFailure(OFFLINE_DB_ERRORS.resolveDir + fake.configDir.message);
    try {
      mkdirSync(fake.configDir, { recursive: true });
    } catch (error) {
      nativeFailure(OFFLINE_DB_ERRORS.createDir + causeOf(error));
    }
    fake.transactions.push(statements);

    let db: Database.Database;
    try {
      db = new Database(join(fake.configDir, 'offline.db'), { timeout: busyTimeoutMs });
      db.pragma('journal_mode = WAL');
      db.pragma('foreign_keys = ON');
    } catch (error) {
      nativeFailure(OFFLINE_DB_ERRORS.open + causeOf(error));
    }
    try {
      try {
        db.pragma('synchronous = NORMAL');
      } catch (error) {
        nativeFailure(OFFLINE_DB_ERRORS.configure + causeOf(error));
      }
      try {
        db.exec('BEGIN IMMEDIATE');
      } catch (error) {
        nativeFailure(OFFLINE_DB_ERRORS.begin + causeOf(error));
      }
      try {
        for (const { query, values } of statements) {
          if (refusedStatement.test(query)) throw new Error('not authorized');
          const statement = db.prepare(query);
          const bound = parameters(query, values, bindForCommand);
          if (statement.reader) statement.all(bound);
          else statement.run(bound);
        }
      } catch (error) {
        db.exec('ROLLBACK');
        nativeFailure(OFFLINE_DB_ERRORS.execute + causeOf(error));
      }
      try {
        db.exec('COMMIT');
      } catch (error) {
        if (db.inTransaction) db.exec('ROLLBACK');
        nativeFailure(OFFLINE_DB_ERRORS.commit + causeOf(error));
      }
      return null;
    } finally {
      db.close();
    }
  }

  // The native command moves the database and its log files under one free stamp.
  function setAside(args: Record<string, unknown>): string | null {
    if (fake.configDir instanceof Error) nativeFailure(OFFLINE_DB_ERRORS.resolveDir + fake.configDir.message);
    const dir = fake.configDir;
    const present = (name: string) => {
      try {
        lstatSync(join(dir, name));
        return true;
      } catch {
        return false;
      }
    };
    if (!present('offline.db')) return null;
    const file = join(dir, 'offline.db');
    if (args.unlessRegularFile === true && existsSync(file) && statSync(file).isFile()) return null;
    const suffixes = ['', '-wal', '-shm'];
    let stamp = Date.now();
    while (suffixes.some((suffix) => present(`offline.db.corrupt-${stamp}${suffix}`))) stamp += 1;
    for (const suffix of suffixes) {
      if (present(`offline.db${suffix}`))
        renameSync(join(dir, `offline.db${suffix}`), join(dir, `offline.db.corrupt-${stamp}${suffix}`));
    }
    return `offline.db.corrupt-${stamp}`;
  }

  fake.commands = {
    offline_db_transaction: transaction,
    offline_db_set_aside: setAside,
    'plugin:sql|load': (args) => {
      if (args.db !== 'sqlite:offline.db') nativeFailure(`Database path is not allowed: ${String(args.db)}`);
      if (!plugin?.open) plugin = new Database(fake.file, { timeout: busyTimeoutMs });
      return args.db;
    },
    'plugin:sql|execute': (args) => {
      const db = pluginDb(args.db);
      const query = String(args.query);
      const values = (args.values as unknown[] | undefined) ?? [];
      const statement = db.prepare(query);
      const bound = parameters(query, values, bindForPlugin);
      if (statement.reader) {
        statement.all(bound);
        return { rowsAffected: 0, lastInsertId: 0 };
      }
      const result = statement.run(bound);
      return { rowsAffected: result.changes, lastInsertId: Number(result.lastInsertRowid) };
    },
    'plugin:sql|select': (args) => {
      const db = pluginDb(args.db);
      const query = String(args.query);
      return db.prepare(query).all(parameters(query, (args.values as unknown[]) ?? [], bindForPlugin));
    },
    'plugin:sql|close': (args) => {
      pluginDb(args.db).close();
      plugin = null;
      return true;
    },
  };
  return fake;
}
