import { fireEvent, render, screen, within } from '@testing-library/svelte';
import { get } from 'svelte/store';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { currentLanguage } from '$lib/i18n';
import LanguageSwitcher from './language-switcher.svelte';

vi.mock('$lib/api/request', () => ({ apiRequest: vi.fn(() => Promise.resolve({})) }));

afterEach(async () => {
  await currentLanguage.reset();
});

describe('language-switcher', () => {
  it('lists the languages in order and switches to the chosen one', async () => {
    render(LanguageSwitcher);
    const button = screen.getByRole('button', { name: 'Select language' });
    expect(button.querySelector('img')).toHaveAttribute('src', '/images/languages/united-kingdom-usa.png');

    await fireEvent.keyDown(button, { key: 'Enter' });
    const menu = await screen.findByRole('menu');
    expect(within(menu).getByText('Select Language')).toBeInTheDocument();
    const rows = within(menu).getAllByRole('menuitem');
    expect(rows.map((row) => row.textContent?.trim())).toEqual([
      'English',
      'Italiano',
      'Deutsch',
      'Français',
      'Español',
      'Nederlands',
      'Português',
      'Svenska',
      'Polski',
      'Norsk',
      'Dansk',
    ]);
    expect(rows[0]?.querySelector('svg')).not.toBeNull();
    expect(rows[2]?.querySelector('svg')).toBeNull();

    await fireEvent.click(rows[2]!);
    await vi.waitFor(() => expect(get(currentLanguage)).toBe('de'), { timeout: 15_000 });
    expect(screen.queryByRole('menu')).not.toBeInTheDocument();
    const switched = await screen.findByRole('button', { name: 'Sprache auswählen' });
    expect(switched.querySelector('img')).toHaveAttribute('src', '/images/languages/germany.png');
  });
});
