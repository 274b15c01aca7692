// The SQL plug-in: SQLite databases in the application configuration directory, named
// "sqlite:<file>" ("sqlite:offline.db"). Each loaded database has one connection on the native
// side, whose statements run in the order they were sent. SQL from the page may only touch the
// offline tables. Parameters are positional: $1, $2 ... (or ?1, ?).

import { invokePlugin } from './core';

export interface QueryResult {
  rowsAffected: number;
  lastInsertId: number;
}

/** Values as they bind: null, booleans (1/0), numbers, text; lists and objects as JSON text. */
export type BindValue = null | boolean | number | string | readonly unknown[] | Record<string, unknown>;

export class Database {
  constructor(readonly path: string) {}

  /** Opens the database (creating the file when missing), or shares the connection already open. */
  static async load(path: string): Promise<Database> {
    return new Database(await invokePlugin<string>('sql', 'load', { db: path }));
  }

  /** A handle for a database loaded earlier, without a call. */
  static get(path: string): Database {
    return new Database(path);
  }

  execute(query: string, bindValues: readonly BindValue[] = []): Promise<QueryResult> {
    return invokePlugin<QueryResult>('sql', 'execute', { db: this.path, query, values: bindValues });
  }

  /** The rows as objects from column name to value; BLOB values arrive as base64 text. */
  select<T = Record<string, unknown>[]>(query: string, bindValues: readonly BindValue[] = []): Promise<T> {
    return invokePlugin<T>('sql', 'select', { db: this.path, query, values: bindValues });
  }

  /** Closes the connection; later statements on this handle reject until it is loaded again. */
  close(): Promise<boolean> {
    return invokePlugin<boolean>('sql', 'close', { db: this.path });
  }
}
