import { describe, expect, it } from 'vitest';
import {
  canViewSection,
  DEFAULT_SHARE_ACCESS,
  FULL_SHARE_ACCESS,
  getHorseAccess,
  hasEditAccess,
  isHorseOwner,
  permissionFromAccess,
} from './access';
import { SHARE_SECTIONS, type AccessLevel, type Horse, type HorseAccess } from './types';

const horse = (fields: Partial<Horse> = {}): Horse => ({ horseId: 'h1', ...fields });
const row = (access: HorseAccess) => SHARE_SECTIONS.map((section) => access[section]);
const custom: HorseAccess = { info: 'edit', analyses: 'none', diary: 'edit', finance: 'none', files: 'view' };

describe('getHorseAccess', () => {
  it.each([
    ['no horse', null, ['edit', 'edit', 'edit', 'edit', 'edit']],
    [
      'an own horse, whatever it carries',
      horse({ access: custom, permission: 'view' }),
      ['edit', 'edit', 'edit', 'edit', 'edit'],
    ],
    [
      'a shared horse with its access',
      horse({ isShared: true, access: custom, permission: 'analyze' }),
      row(custom),
    ],
    [
      'a shared horse with "analyze" only',
      horse({ isShared: true, permission: 'analyze' }),
      ['view', 'edit', 'view', 'view', 'none'],
    ],
    [
      'a shared horse with "view" only',
      horse({ isShared: true, permission: 'view' }),
      ['view', 'view', 'view', 'view', 'none'],
    ],
    [
      'a shared horse with neither',
      horse({ isShared: true, access: null }),
      ['view', 'view', 'view', 'view', 'none'],
    ],
  ])('%s', (_case, given, levels) => {
    expect(row(getHorseAccess(given))).toEqual(levels);
  });

  it('lets an older "analyze" share edit analyses and view finance, and a bare share view finance but not files', () => {
    const analyze = getHorseAccess(horse({ isShared: true, permission: 'analyze' }));
    expect([hasEditAccess(analyze, 'analyses'), canViewSection(analyze, 'finance')]).toEqual([true, true]);
    const bare = getHorseAccess(horse({ isShared: true }));
    expect([canViewSection(bare, 'finance'), canViewSection(bare, 'files')]).toEqual([true, false]);
    expect(hasEditAccess(bare, 'analyses')).toBe(false);
  });

  it('keeps the fixed records fixed', () => {
    expect(row(DEFAULT_SHARE_ACCESS)).toEqual(['view', 'view', 'view', 'none', 'none']);
    expect(() => ((FULL_SHARE_ACCESS as HorseAccess).files = 'none')).toThrow();
  });
});

const withAnalyses = (levels: HorseAccess, analyses: AccessLevel): HorseAccess => ({ ...levels, analyses });

it.each([
  [withAnalyses(DEFAULT_SHARE_ACCESS, 'edit'), 'analyze'],
  [FULL_SHARE_ACCESS, 'analyze'],
  [DEFAULT_SHARE_ACCESS, 'view'],
  [withAnalyses(FULL_SHARE_ACCESS, 'view'), 'view'],
])('permissionFromAccess(%o) is %s', (access, permission) => {
  expect(permissionFromAccess(access)).toBe(permission);
});

it.each([
  ['ABC', 'abc', true],
  ['4f1c-AA', '4F1C-aa', true],
  ['abc', 'abd', false],
  ['abc', null, false],
  ['abc', '', false],
  [undefined, 'abc', false],
])('isHorseOwner with owner %s and user %s is %s', (ownerId, userId, owner) => {
  expect(isHorseOwner(horse(ownerId === undefined ? {} : { ownerId }), userId)).toBe(owner);
});
