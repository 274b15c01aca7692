import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks } from '$lib/native/mock';
import { FakeFiles, FAKE_BASE_DIRS, joinPaths } from '$lib/native/testing/fake-files';
import { fakeNative } from '$lib/native/testing/fake-native';
import { awardBadge, earnedBadgeIds, getBadges, readBadgeData } from '.';

let userId = 'user-1';
vi.mock('$lib/services/auth/state', () => ({ getCurrentUserId: () => userId }));

const path = joinPaths(FAKE_BASE_DIRS.AppData, 'badges.json');
let files: FakeFiles;

const stored = (): { userId: string; badges: { id: string; achieved: boolean }[] } =>
  JSON.parse(new TextDecoder().decode(files.files.get(path)!.bytes)) as never;

beforeEach(() => {
  userId = 'user-1';
  files = new FakeFiles({});
  fakeNative({ commands: files.commands() });
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => clearMocks());

describe('badge file', () => {
  it('creates the file with the five defaults for its user, pretty-printed, on the first read', async () => {
    const data = await readBadgeData();
    expect(data.badges.map((badge) => [badge.id, badge.achieved])).toEqual([
      ['onboarding-master', false],
      ['stable-keeper', false],
      ['first-stride', false],
      ['loyal-companion', false],
      ['stride-specialist', false],
    ]);
    const text = new TextDecoder().decode(files.files.get(path)!.bytes);
    expect(text).toContain('\n  "userId": "user-1",');
  });

  it('awards once, keeps the first date, and answers null for an unknown id', async () => {
    const first = await awardBadge('stable-keeper');
    expect(first).toMatchObject({ id: 'stable-keeper', achieved: true });
    const again = await awardBadge('stable-keeper');
    expect(again?.achievedAt).toBe(first?.achievedAt);
    await expect(awardBadge('no-such-badge')).resolves.toBeNull();
    expect(console.warn).toHaveBeenCalledWith('Badge with id "no-such-badge" not found');
    expect(
      stored()
        .badges.filter((badge) => badge.achieved)
        .map((badge) => badge.id),
    ).toEqual(['stable-keeper']);
  });

  it("counts another account's file as none, so its badges are not shown", async () => {
    await awardBadge('first-stride');
    userId = 'user-2';
    expect((await getBadges()).some((badge) => badge.achieved)).toBe(false);
    expect(stored().userId).toBe('user-2');
  });

  it.each([
    {
      case: 'badges not a list',
      content: { userId: 'user-1', badges: 'many', lastUpdated: 1 },
      achieved: [],
    },
    {
      case: 'a default missing',
      content: { userId: 'user-1', badges: [{ id: 'first-stride', achieved: true }], lastUpdated: 'x' },
      achieved: ['first-stride'],
    },
  ])('repairs $case without writing it back', async ({ content, achieved }) => {
    const text = JSON.stringify(content);
    files = new FakeFiles({ [path]: text });
    fakeNative({ commands: files.commands() });
    const data = await readBadgeData();
    expect(data.badges).toHaveLength(5);
    expect(data.badges.filter((badge) => badge.achieved).map((badge) => badge.id)).toEqual(achieved);
    expect(typeof data.lastUpdated).toBe('number');
    expect(new TextDecoder().decode(files.files.get(path)!.bytes)).toBe(text);
  });

  it('answers the defaults, unsaved, when the file cannot be read', async () => {
    files = new FakeFiles({ [path]: '{ not json' });
    fakeNative({ commands: files.commands() });
    expect((await readBadgeData()).badges).toHaveLength(5);
    expect(console.error).toHaveBeenCalledWith('Error reading badge data:', expect.anything());
  });
});

describe('earned badges', () => {
  const horses = (count: number) => Array.from({ length: count }, (_, i) => ({ horseId: `h${i}` }));
  const done = (horseId: string, gait: string, status = 'completed') => ({ horseId, gait, status });

  it.each([
    { case: '3 horses, no analyses', records: { horses: horses(3), analyses: [] }, ids: ['stable-keeper'] },
    {
      case: 'walk and trot of one horse',
      records: { horses: horses(1), analyses: [done('h0', 'walk'), done('h0', 'trot', 'warning')] },
      ids: ['first-stride', 'stride-specialist'],
    },
    {
      case: 'three of one horse, one unfinished',
      records: {
        horses: horses(2),
        analyses: [done('h0', 'trot'), done('h0', 'trot'), done('h0', 'walk', 'failed')],
      },
      ids: ['first-stride'],
    },
    {
      case: 'walk and trot of two horses',
      records: {
        horses: horses(2),
        analyses: [done('h0', 'walk'), done('h1', 'trot'), done('h1', 'trot'), done('h1', 'trot')],
      },
      ids: ['first-stride', 'loyal-companion'],
    },
  ])('$case', ({ records, ids }) => {
    expect(earnedBadgeIds(records)).toEqual(ids);
  });
});
