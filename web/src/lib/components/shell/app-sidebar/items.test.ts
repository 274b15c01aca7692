import { describe, expect, it } from 'vitest';
import { ADMIN_ITEM, isSidebarItemActive, MAIN_ITEMS } from './items';

const activeAt = (path: string) =>
  [...MAIN_ITEMS, ADMIN_ITEM].filter((item) => isSidebarItemActive(item, path)).map((item) => item.id);

describe('the current sidebar item', () => {
  it.each([
    ['/app', ['home']],
    ['/app/horses', ['horses']],
    ['/app/horses/h1/compare', ['horses']],
    ['/app/analyses/new', ['analyses']],
    ['/app/files', ['files']],
    ['/app/calendar', ['calendar']],
    ['/app/help', []],
    ['/app/admin', []],
    ['/app/settings', []],
  ])('at %s: %o', (path, ids) => {
    expect(activeAt(path)).toEqual(ids);
  });
});
