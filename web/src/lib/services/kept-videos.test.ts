import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeDevice, FAKE_BASE_DIRS, type FakeDevice } from '$lib/native/testing';

const session = vi.hoisted((): { userId: string | null } => ({ userId: 'user-1' }));
vi.mock('$lib/services/auth/state', () => ({ getCurrentUserId: () => session.userId }));

const KEPT = `${FAKE_BASE_DIRS.AppData}/kept-videos`;
let device: FakeDevice;
let m: {
  keptVideos: typeof import('./kept-videos').keptVideos;
  offlineDb: typeof import('$lib/services/offline-db').offlineDb;
};

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(1_700_000_000_000);
  vi.spyOn(console, 'error').mockImplementation(() => {});
  session.userId = 'user-1';
  device = fakeDevice({ files: { '/home/me/Clip.Final.MOV': 'moving horse' } });
  vi.resetModules();
  const [kept, db] = await Promise.all([import('./kept-videos'), import('$lib/services/offline-db')]);
  m = { keptVideos: kept.keptVideos, offlineDb: db.offlineDb };
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  device.dispose();
});

describe('keeping a video', () => {
  it('copies it as {id}.{lower-case extension} and lists it to its owner only', async () => {
    const listened: string[][] = [];
    m.keptVideos.subscribe((videos) => listened.push(videos.map((video) => video.id)));
    const kept = await m.keptVideos.keep('/home/me/Clip.Final.MOV', { horseId: 'h1', horseName: 'Aurora' });

    expect(kept.id).toMatch(/^kv_1700000000000_[a-z0-9]{1,7}$/);
    expect(kept).toMatchObject({
      ownerUserId: 'user-1',
      localVideoPath: `${KEPT}/${kept.id}.mov`,
      fileSize: 'moving horse'.length,
      createdAt: 1_700_000_000_000,
      horseName: 'Aurora',
    });
    expect(device.files.text(kept.localVideoPath)).toBe('moving horse');
    expect(listened.at(-1)).toEqual([kept.id]);
    expect(await m.keptVideos.get(kept.id)).toEqual(kept);

    session.userId = 'user-2';
    expect(await m.keptVideos.list()).toEqual([]);
    expect(await m.keptVideos.get(kept.id)).toBeNull();
  });

  it.each([
    ['/videos/clip', 'mp4'],
    ['/videos.d/clip', 'mp4'],
    ['/videos/clip.WebM', 'webm'],
    ['/videos/clip.mp4?x', 'mp4'],
  ])('a copy of %s ends in .%s', async (source, extension) => {
    device.files.put(source, 'v');
    const kept = await m.keptVideos.keep(source, {});
    expect(kept.localVideoPath.endsWith(`/${kept.id}.${extension}`)).toBe(true);
  });

  it('needs a session, and leaves no copy when the record cannot be written', async () => {
    session.userId = null;
    await expect(m.keptVideos.keep('/home/me/Clip.Final.MOV', {})).rejects.toThrow(
      'Your session must be restored before keeping a video.',
    );
    session.userId = 'user-1';
    vi.spyOn(m.offlineDb, 'upsert').mockRejectedValueOnce(new Error('disk full'));
    await expect(m.keptVideos.keep('/home/me/Clip.Final.MOV', {})).rejects.toThrow('disk full');
    expect(device.files.list(KEPT)).toEqual([]);
  });

  it('removing deletes the record and the copy', async () => {
    const kept = await m.keptVideos.keep('/home/me/Clip.Final.MOV', {});
    await m.keptVideos.remove(kept.id);
    expect(await m.keptVideos.list()).toEqual([]);
    expect(device.files.has(kept.localVideoPath)).toBe(false);
  });
});

describe('pruning copies without a record', () => {
  it("keeps other users' copies and files not made here", async () => {
    const mine = await m.keptVideos.keep('/home/me/Clip.Final.MOV', {});
    session.userId = 'user-2';
    const theirs = await m.keptVideos.keep('/home/me/Clip.Final.MOV', {});
    session.userId = 'user-1';
    device.files.put(`${KEPT}/KV_orphan.MP4`, 'x');
    device.files.put(`${KEPT}/kv_orphan2.mov`, 'x');
    device.files.put(`${KEPT}/notes.txt`, 'x');

    await m.keptVideos.pruneOrphanFiles();
    expect(device.files.list(KEPT).sort()).toEqual(
      [`${mine.id}.mov`, `${theirs.id}.mov`, 'notes.txt'].sort(),
    );
  });
});
