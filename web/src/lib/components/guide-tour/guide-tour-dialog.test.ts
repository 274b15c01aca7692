import { fireEvent, render, screen } from '@testing-library/svelte';
import { flushSync, tick } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';

vi.mock('$lib/services/preferences', () => ({
  loadPreferences: vi.fn(() => Promise.resolve({ hasSeenGuide: false, hasSeenVideoGuide: false })),
  savePreferences: vi.fn(() => Promise.resolve()),
}));

const { guideTour } = await import('$lib/services/guide-tour.svelte');
const { default: GuideTourDialog } = await import('./guide-tour-dialog.svelte');

afterEach(() => {
  guideTour.isOpen = false;
  localStorage.clear();
});

const dialog = () => screen.queryByTestId('guide-tour');

describe('the guide tour dialog', () => {
  it('holds a forced tour against Escape and offers no way out but "Get started"', async () => {
    render(GuideTourDialog);
    await guideTour.openIfFirstTime();
    flushSync();
    expect(dialog()?.textContent).toContain('Getting Started with Pelmora');
    expect(dialog()?.textContent).toContain('Step 1 of 11');
    expect(screen.queryByRole('button', { name: 'Close' })).toBeNull();
    expect(screen.queryByRole('button', { name: /Restart Guide/ })).toBeNull();

    await fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });
    await tick();
    expect(guideTour.isOpen).toBe(true);

    guideTour.goToStep(10);
    flushSync();
    await fireEvent.click(screen.getByRole('button', { name: 'Get started' }));
    await tick();
    expect(guideTour.isOpen).toBe(false);
  });

  it('lets a tour opened by hand be closed and restarted', async () => {
    render(GuideTourDialog);
    guideTour.open();
    guideTour.next();
    flushSync();
    expect(dialog()?.textContent).toContain('Manage your horses');
    await fireEvent.click(screen.getByRole('button', { name: /Restart Guide/ }));
    expect(guideTour.currentStepIndex).toBe(0);
    await fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    await tick();
    expect(guideTour.isOpen).toBe(false);

    guideTour.open();
    flushSync();
    await fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });
    await tick();
    expect(guideTour.isOpen).toBe(false);
    // Hiding the tour is not finishing it.
    expect(localStorage.getItem('pelmora_app_first_launch')).toBeNull();
  });
});
