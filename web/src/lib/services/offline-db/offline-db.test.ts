import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { beginAccountSwitch } from '$lib/api/account-generation';
import { AccountChangedError } from '$lib/api/errors';
import { fakeDevice, FAKE_BASE_DIRS, type FakeDevice } from '$lib/native/testing';
import { nativeFailure } from '$lib/native/testing/fake-native';
import { Collections } from './collections';
import { OfflineDb } from './offline-db';

const toast = vi.hoisted(() => ({ warning: vi.fn() }));
vi.mock('svelte-sonner', () => ({ toast }));

let device: FakeDevice;
let db: OfflineDb;
let warn: ReturnType<typeof vi.spyOn>;
const legacy = (name: string) => `${FAKE_BASE_DIRS.AppData}/offline-data/${name}`;

beforeEach(() => {
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
  device = fakeDevice();
  db = new OfflineDb();
});
afterEach(() => {
  vi.useRealTimers();
  device.dispose();
});

const sql = () => device.sqlite.open();

describe('preparing the database', () => {
  it('adds the entity tag column to an older database once', async () => {
    const old = sql();
    old.exec(
      'CREATE TABLE offline_collection_metadata (collection TEXT PRIMARY KEY, version INTEGER NOT NULL DEFAULT 1, last_synced_at INTEGER)',
    );
    old.exec("INSERT INTO offline_collection_metadata VALUES ('horses', 1, 5)");
    await db.init();
    const columns = () => sql().pragma('table_info(offline_collection_metadata)') as { name: string }[];
    expect(columns().map((c) => c.name)).toEqual(['collection', 'version', 'last_synced_at', 'etag']);
    await expect(db.getLastSyncedAt('horses')).resolves.toBe(5);

    await new OfflineDb().init();
    expect(columns()).toHaveLength(4);
    const indexes = sql()
      .prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%'")
      .all();
    expect(indexes).toHaveLength(3);
  });

  it('imports each legacy file into its empty collection once and sets the file aside', async () => {
    device.files.put(
      legacy('horses.json'),
      JSON.stringify({ items: { h1: { horseId: 'h1', name: 'Aurora' } }, lastSyncedAt: 1234 }),
    );
    device.files.put(legacy('diaries.json'), '{not json');
    device.files.put(
      legacy('analyses.json'),
      JSON.stringify({ items: { a1: { analysisId: 'a1', horseId: 'h1' } }, lastSyncedAt: null }),
    );
    await db.init();

    await expect(db.getAll(Collections.HORSES)).resolves.toEqual([{ horseId: 'h1', name: 'Aurora' }]);
    await expect(db.getLastSyncedAt(Collections.HORSES)).resolves.toBe(1234);
    await expect(db.getByField(Collections.ANALYSES, 'horseId', 'h1')).resolves.toHaveLength(1);
    expect(warn).toHaveBeenCalledWith(
      'Failed to migrate legacy offline collection "diaries":',
      expect.any(SyntaxError),
    );
    expect(device.files.list(`${FAKE_BASE_DIRS.AppData}/offline-data`)).toEqual([
      'analyses.json.imported',
      'diaries.json',
      'horses.json.imported',
    ]);

    // After a sign-out has emptied the collection, the old file does not bring its records back.
    await db.clearAllExcept(['video_uploads', 'kept_videos']);
    await new OfflineDb().init();
    await expect(db.getAll(Collections.HORSES)).resolves.toEqual([]);
  });

  it('leaves a legacy file alone when its collection already has rows', async () => {
    await db.upsert(Collections.HORSES, 'h9', { horseId: 'h9' });
    device.files.put(
      legacy('horses.json'),
      JSON.stringify({ items: { h1: { horseId: 'h1' } }, lastSyncedAt: 1 }),
    );
    await new OfflineDb().init();
    await expect(db.getAll(Collections.HORSES)).resolves.toEqual([{ horseId: 'h9' }]);
    expect(device.files.has(legacy('horses.json'))).toBe(true);
  });

  it('fails the operation when the import cannot be written, and tries again at the next one', async () => {
    device.files.put(
      legacy('horses.json'),
      JSON.stringify({ items: { h1: { horseId: 'h1' } }, lastSyncedAt: 1 }),
    );
    device.sqlite.configDir = new Error('permission denied');
    await expect(db.getAll(Collections.HORSES)).rejects.toThrow(
      'Failed to resolve app config dir: permission denied',
    );
    device.sqlite.configDir = device.sqlite.file.replace(/\/offline\.db$/, '');
    await expect(db.getAll(Collections.HORSES)).resolves.toEqual([{ horseId: 'h1' }]);
  });

  it('fails an operation whose account changed while the database was prepared', async () => {
    const reading = db.getAll(Collections.HORSES);
    beginAccountSwitch();
    await expect(reading).rejects.toBeInstanceOf(AccountChangedError);
    await expect(db.getAll(Collections.HORSES)).resolves.toEqual([]);
  });
});

describe('records', () => {
  it('lists newest first, undated last, and equal times by their last write', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(1000);
    await db.upsert('analyses', 'undated', { analysisId: 'undated' });
    await db.upsert('analyses', 'old', { analysisId: 'old', createdAt: '2024-01-01T00:00:00Z' });
    await db.upsert('analyses', 'same-1', { analysisId: 'same-1', created_at: 1_800_000_000_000 });
    vi.setSystemTime(2000);
    await db.upsert('analyses', 'same-2', { analysisId: 'same-2', createdAt: 1_800_000_000_000 });
    await db.upsert('analyses', 'bad-date', { analysisId: 'bad-date', createdAt: 'yesterday' });

    const order = (records: { analysisId: string }[]) => records.map((r) => r.analysisId);
    expect(order(await db.getAll('analyses'))).toEqual(['same-2', 'same-1', 'old', 'bad-date', 'undated']);
    expect(order(await db.getPage('analyses', 2, 1))).toEqual(['same-1', 'old']);
  });

  it.each([
    [{ horseId: 'h1' }, 'h1'],
    [{ horseId: null, horse_id: 'h2' }, 'h2'],
    [{ horseId: '' }, null],
    [{ horseId: 42 }, null],
  ])('indexes the horse of %j as %j', async (record, horseId) => {
    await db.upsert('diaries', 'd', record);
    expect(sql().prepare('SELECT horse_id FROM offline_items').get()).toEqual({ horse_id: horseId });
  });

  it('finds records by horse, by sync status and by any other field', async () => {
    await db.upsertMany('diaries', {
      d1: { diaryId: 'd1', horseId: 'h1', syncStatus: 'pending', category: 'vet' },
      d2: { diaryId: 'd2', horse_id: 'h2', sync_status: 'synced', category: 'vet' },
      d3: { diaryId: 'd3', horseId: 'h1', category: 'farrier' },
    });
    const ids = (records: { diaryId: string }[]) => records.map((r) => r.diaryId).sort();
    expect(ids(await db.getByField('diaries', 'horse_id', 'h1'))).toEqual(['d1', 'd3']);
    expect(ids(await db.getByField('diaries', 'syncStatus', 'synced'))).toEqual(['d2']);
    expect(ids(await db.getByField('diaries', 'category', 'vet'))).toEqual(['d1', 'd2']);
    await expect(db.getById('diaries', 'd9')).resolves.toBeNull();

    await db.replaceByHorseId('diaries', 'h1', { d4: { diaryId: 'd4', horseId: 'h1' } });
    expect(ids(await db.getAll('diaries'))).toEqual(['d2', 'd4']);
    await db.removeByHorseId('diaries', 'h1');
    await db.remove('diaries', 'd2');
    await expect(db.getAll('diaries')).resolves.toEqual([]);
  });

  it('fails a read of a row that is not JSON', async () => {
    await db.init();
    sql().exec(
      "INSERT INTO offline_items (collection, id, data, updated_at) VALUES ('horses', 'x', '{bad', 0)",
    );
    await expect(db.getAll('horses')).rejects.toBeInstanceOf(SyntaxError);
  });

  it('replaces a whole collection in one call and stamps its sync time', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(5000);
    await db.upsert('horses', 'gone', { horseId: 'gone' });
    await db.replaceAll('horses', { a: { horseId: 'a' }, b: { horseId: 'b' } });
    await expect(db.getAll('horses')).resolves.toHaveLength(2);
    await expect(db.getLastSyncedAt('horses')).resolves.toBe(5000);
    expect(device.sqlite.transactions.at(-1)).toHaveLength(4);
  });
});

describe('collection metadata', () => {
  it('keeps the sync time when the entity tag is set, and the tag when the time is set', async () => {
    await db.setLastSyncedAt('analyses:page:1:size:50', 10);
    await db.setCollectionEtag('analyses:page:1:size:50', '"v1"');
    await expect(db.getLastSyncedAt('analyses:page:1:size:50')).resolves.toBe(10);
    await db.setLastSyncedAt('analyses:page:1:size:50', 20);
    await expect(db.getCollectionEtag('analyses:page:1:size:50')).resolves.toBe('"v1"');
    await expect(db.getLastSyncedAt('analyses:page:1:size:50')).resolves.toBe(20);
    await expect(db.getCollectionEtag('horses')).resolves.toBeNull();
  });

  it('clears everything but the named collections and their metadata', async () => {
    for (const collection of ['horses', 'video_uploads', 'kept_videos', 'analyses']) {
      await db.upsert(collection, 'x', { id: 'x' });
      await db.setLastSyncedAt(collection, 1);
    }
    await db.setLastSyncedAt('analyses:page:1:size:50', 1);
    await db.setCollectionEtag('diaries:h1:*', '"e"');

    await db.clearAllExcept(['video_uploads', 'kept_videos']);
    expect(sql().prepare('SELECT collection FROM offline_items ORDER BY collection').all()).toEqual([
      { collection: 'kept_videos' },
      { collection: 'video_uploads' },
    ]);
    expect(
      sql().prepare('SELECT collection FROM offline_collection_metadata ORDER BY collection').all(),
    ).toEqual([{ collection: 'kept_videos' }, { collection: 'video_uploads' }]);

    await db.removeCollection('kept_videos');
    await db.clearAll();
    expect(sql().prepare('SELECT COUNT(*) AS n FROM offline_items').get()).toEqual({ n: 0 });
  });
});

describe('a damaged database', () => {
  const NOW = 1_700_000_000_000;
  const TOLD =
    'The offline copy of your data on this device was damaged. It has been set aside and a new one started: your horses and analyses load again from your account.';
  let error: ReturnType<typeof vi.spyOn>;
  const dir = () => device.sqlite.configDir as string;
  const aside = () => readdirSync(dir()).filter((name) => name.includes('.corrupt-'));

  beforeEach(() => {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(NOW);
    error = vi.spyOn(console, 'error').mockImplementation(() => {});
    toast.warning.mockReset();
  });

  // A database of an earlier run with horses and a video waiting to be sent, closed cleanly.
  async function earlierDatabase(): Promise<void> {
    const earlier = new OfflineDb();
    await earlier.upsert('video_uploads', 'vq_1', { id: 'vq_1', horseId: 'h1', createdAt: 1 });
    await earlier.upsertMany(
      'horses',
      Object.fromEntries(
        Array.from({ length: 400 }, (_, i) => [`h${i}`, { horseId: `h${i}`, notes: 'x'.repeat(300) }]),
      ),
    );
    await (await earlier.getDb()).close();
  }

  it.each<[string, () => Promise<void> | void]>([
    ['random bytes', () => writeFileSync(device.sqlite.file, Buffer.alloc(8192, 0x5a))],
    [
      'pages overwritten',
      async () => {
        await earlierDatabase();
        const bytes = readFileSync(device.sqlite.file);
        bytes.fill(0xa5, 4096, 4096 * 8);
        writeFileSync(device.sqlite.file, bytes);
      },
    ],
    ['a folder', () => mkdirSync(join(device.sqlite.file, 'inside'), { recursive: true })],
  ])('holding %s is set aside and a fresh one serves reads and writes', async (_case, damage) => {
    await damage();
    const damaged = statSync(device.sqlite.file);
    await expect(db.getAll(Collections.HORSES)).resolves.toEqual([]);
    await db.upsert(Collections.HORSES, 'h1', { horseId: 'h1', name: 'Aurora' });
    await expect(db.getAll(Collections.HORSES)).resolves.toEqual([{ horseId: 'h1', name: 'Aurora' }]);

    expect(aside()).toEqual([`offline.db.corrupt-${NOW}`]);
    const kept = statSync(join(dir(), `offline.db.corrupt-${NOW}`));
    expect([kept.ino, kept.size]).toEqual([damaged.ino, damaged.size]);
    expect(toast.warning.mock.calls).toEqual([[TOLD]]);
  });

  it('found by a later read is set aside once for every operation that met it, keeping the device’s readable records', async () => {
    await earlierDatabase();
    await db.init();
    // The pages of the horses and the diaries went bad after the start; those of the waiting video
    // still read. Closing the file leaves the damage behind with it.
    const { 'plugin:sql|select': reads, 'plugin:sql|close': close } = device.commands;
    let broken = true;
    device.commands['plugin:sql|select'] = (args) => {
      const [collection] = (args.values as unknown[] | undefined) ?? [];
      if (broken && String(args.query).startsWith('SELECT data') && collection !== 'video_uploads')
        nativeFailure('error returned from database: database disk image is malformed');
      return reads!(args);
    };
    device.commands['plugin:sql|close'] = (args) => {
      broken = false;
      return close!(args);
    };
    const [horses, diaries] = await Promise.all([
      db.getAll(Collections.HORSES),
      db.getAll(Collections.DIARIES),
    ]);

    expect([horses, diaries]).toEqual([[], []]);
    expect(aside().filter((name) => name.endsWith(`${NOW}`))).toEqual([`offline.db.corrupt-${NOW}`]);
    await expect(db.getAll(Collections.VIDEO_UPLOADS)).resolves.toEqual([
      { id: 'vq_1', horseId: 'h1', createdAt: 1 },
    ]);
    expect(toast.warning).toHaveBeenCalledTimes(1);
    expect(error).toHaveBeenCalledWith(
      'The offline database is damaged; setting it aside and starting afresh:',
      expect.objectContaining({ message: 'error returned from database: database disk image is malformed' }),
    );
  });

  it('fails with the reason when it cannot be set aside, and other failures set nothing aside', async () => {
    writeFileSync(device.sqlite.file, Buffer.alloc(8192, 0x5a));
    device.commands.offline_db_set_aside = () =>
      nativeFailure('Failed to set the offline DB aside: Permission denied');
    await expect(db.getAll(Collections.HORSES)).rejects.toThrow(
      'Failed to set the offline DB aside: Permission denied',
    );
    expect(toast.warning).not.toHaveBeenCalled();

    // An empty file is a sound empty database.
    writeFileSync(device.sqlite.file, '');
    const reads = device.commands['plugin:sql|select']!;
    device.commands['plugin:sql|select'] = (args) =>
      String(args.query).includes('collection = $1')
        ? nativeFailure('error returned from database: database is locked')
        : reads(args);
    await expect(db.getAll(Collections.HORSES)).rejects.toThrow('database is locked');
    expect(aside()).toEqual([]);
  });
});
