import { describe, expect, it } from 'vitest';
import type { TranslateFn } from '$lib/i18n';
import { DEFAULT_SHARE_ACCESS, type HorseAccess } from '$lib/services/horses';
import { accessSummary, effectiveAccess, isOwnIdentity, levelsOf, shareDisplayName } from './share-view';

const TEXTS: Record<string, string> = {
  'horses.sharing.partAnalyses': 'Analyses',
  'horses.sharing.partDiary': 'Diary',
  'horses.sharing.partFinance': 'Costs',
  'horses.sharing.partFiles': 'Files',
  'horses.sharing.levelEdit': 'Edit',
  'horses.sharing.infoOnly': 'Horse info only',
};
const t: TranslateFn = (key) => TEXTS[key] ?? key;
const none: HorseAccess = { info: 'view', analyses: 'none', diary: 'none', finance: 'none', files: 'none' };

describe('access summary', () => {
  it.each<[string, HorseAccess, string]>([
    ['the defaults', { ...DEFAULT_SHARE_ACCESS }, 'Analyses · Diary'],
    ['analyses at edit', { ...DEFAULT_SHARE_ACCESS, analyses: 'edit' }, 'Analyses (edit) · Diary'],
    ['nothing but the information', { ...none, info: 'edit' }, 'Horse info only'],
  ])('%s', (_, access, summary) => {
    expect(accessSummary(access, t)).toBe(summary);
  });
});

describe('shares', () => {
  it('an older share with only "analyze" opens analyses at edit, files at none', () => {
    expect(effectiveAccess({ shareId: 's', sharedWithUserId: 'u', permission: 'analyze' })).toEqual({
      info: 'view',
      analyses: 'edit',
      diary: 'view',
      finance: 'view',
      files: 'none',
    });
  });

  it.each([
    [{ sharedWithFirstName: ' Anna', sharedWithLastName: 'Rossi ' }, 'Anna Rossi'],
    [{ sharedWithFirstName: null, sharedWithUsername: 'anna' }, '@anna'],
  ])('display name of %j', (fields, name) => {
    expect(shareDisplayName({ shareId: 's', sharedWithUserId: 'u', ...fields })).toBe(name);
  });

  it('the information offers no "none"', () => {
    expect(levelsOf('info')).toEqual(['view', 'edit']);
    expect(levelsOf('files')).toEqual(['none', 'view', 'edit']);
  });

  it.each([
    [' Anna@Example.com ', true],
    ['ANNA', true],
    ['someone@example.com', false],
    ['', false],
  ])('%j names the user: %s', (identity, own) => {
    expect(isOwnIdentity(identity, { email: 'anna@example.com', username: 'anna' })).toBe(own);
  });
});
