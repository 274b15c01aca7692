import { fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { stubMatchMedia } from '$lib/utils/testing/dom';
import { readSidebarCookie } from './cookie';
import Fixture from './sidebar.fixture.svelte';

function clearCookie() {
  document.cookie = 'sidebar:state=; path=/; max-age=0';
}

function sidebarState() {
  return document.querySelector('[data-slot="sidebar"]')?.getAttribute('data-state');
}

describe('collapsible sidebar', () => {
  beforeEach(() => {
    stubMatchMedia(() => false);
    clearCookie();
  });
  afterEach(() => {
    vi.unstubAllGlobals();
    clearCookie();
  });

  it.each([
    { cookies: '', open: null },
    { cookies: 'theme=x; sidebar:state=false', open: false },
    { cookies: 'sidebar:state=true; other=1', open: true },
    { cookies: 'sidebar:state=maybe', open: null },
  ])('reads "$cookies" as $open', ({ cookies, open }) => {
    expect(readSidebarCookie(cookies)).toBe(open);
  });

  it('the shortcut, the trigger and the rail toggle it, and the cookie keeps the choice', async () => {
    render(Fixture);
    expect(sidebarState()).toBe('expanded');

    await fireEvent.keyDown(window, { key: 'b', ctrlKey: true });
    expect(sidebarState()).toBe('collapsed');
    expect(readSidebarCookie(document.cookie)).toBe(false);

    const [rail, trigger] = [
      screen.getByTitle('Toggle Sidebar'),
      document.querySelector('[data-slot="sidebar-trigger"]')!,
    ];
    expect(trigger).toHaveAccessibleName('Toggle Sidebar');
    await fireEvent.click(trigger);
    expect(sidebarState()).toBe('expanded');
    await fireEvent.click(rail);
    expect(sidebarState()).toBe('collapsed');

    await fireEvent.keyDown(window, { key: 'b' });
    expect(sidebarState()).toBe('collapsed');
  });

  it('opens as it was left', () => {
    document.cookie = 'sidebar:state=false; path=/';
    render(Fixture);
    expect(sidebarState()).toBe('collapsed');
  });
});
