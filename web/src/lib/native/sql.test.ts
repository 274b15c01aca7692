import { afterEach, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc } from './mock';
import { Database } from './sql';

afterEach(() => clearMocks());

it('loads, runs statements with positional values and closes through one connection name', async () => {
  const handler = vi.fn((cmd: string, args: unknown) => {
    switch (cmd) {
      case 'plugin:sql|load':
        return (args as { db: string }).db;
      case 'plugin:sql|execute':
        return { rowsAffected: 1, lastInsertId: 4 };
      case 'plugin:sql|select':
        return [{ data: '{}' }];
      default:
        return true;
    }
  });
  mockIpc(handler);

  const db = await Database.load('sqlite:offline.db');
  await expect(db.execute('DELETE FROM offline_items WHERE collection = $1', ['horses'])).resolves.toEqual({
    rowsAffected: 1,
    lastInsertId: 4,
  });
  await expect(db.select('SELECT data FROM offline_items')).resolves.toEqual([{ data: '{}' }]);
  await expect(db.close()).resolves.toBe(true);
  expect(handler.mock.calls).toEqual([
    ['plugin:sql|load', { db: 'sqlite:offline.db' }],
    [
      'plugin:sql|execute',
      {
        db: 'sqlite:offline.db',
        query: 'DELETE FROM offline_items WHERE collection = $1',
        values: ['horses'],
      },
    ],
    ['plugin:sql|select', { db: 'sqlite:offline.db', query: 'SELECT data FROM offline_items', values: [] }],
    ['plugin:sql|close', { db: 'sqlite:offline.db' }],
  ]);
});

it('rejects a statement on a closed connection with the native text', async () => {
  mockIpc(() => {
    // eslint-disable-next-line @typescript-eslint/only-throw-error -- the native side rejects with bare strings
    throw 'database sqlite:offline.db is not loaded';
  });
  await expect(Database.get('sqlite:offline.db').select('SELECT 1')).rejects.toMatchObject({
    message: 'database sqlite:offline.db is not loaded',
  });
});
