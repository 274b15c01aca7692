import { beforeEach, describe, expect, it, vi } from 'vitest';

const preferences = vi.hoisted(() => ({ hasSeenGuide: false, failLoad: false }));
vi.mock('$lib/services/preferences', () => ({
  loadPreferences: vi.fn(() =>
    preferences.failLoad
      ? Promise.reject(new Error('disk gone'))
      : Promise.resolve({ hasSeenGuide: preferences.hasSeenGuide, hasSeenVideoGuide: false }),
  ),
  savePreferences: vi.fn((changes: { hasSeenGuide?: boolean }) => {
    if (changes.hasSeenGuide !== undefined) preferences.hasSeenGuide = changes.hasSeenGuide;
    return Promise.resolve();
  }),
}));

const { GuideTour, GUIDE_SEEN_KEY } = await import('./guide-tour.svelte');

beforeEach(() => {
  localStorage.clear();
  preferences.hasSeenGuide = false;
  preferences.failLoad = false;
});

describe('guide tour navigation', () => {
  it('moves within the eleven steps and reports its progress', () => {
    const tour = new GuideTour();
    tour.open();
    expect([tour.currentStep, tour.isFirstStep, tour.totalSteps]).toEqual(['welcome', true, 11]);
    tour.previous();
    expect(tour.currentStepIndex).toBe(0);
    tour.next();
    expect(tour.currentStep).toBe('horses');
    expect(tour.progress).toBeCloseTo((2 / 11) * 100);
    for (const index of [-1, 11, 1.5]) tour.goToStep(index);
    expect(tour.currentStepIndex).toBe(1);
    tour.goToStep(10);
    tour.next();
    expect([tour.currentStep, tour.isLastStep, tour.progress]).toEqual(['ready', true, 100]);
    tour.restart();
    expect([tour.currentStepIndex, tour.isOpen, tour.forced]).toEqual([0, true, false]);
  });

  it('is marked as seen only by close, not by hiding it', async () => {
    const tour = new GuideTour();
    tour.open();
    tour.isOpen = false;
    expect(localStorage.getItem(GUIDE_SEEN_KEY)).toBeNull();
    tour.open();
    await tour.close();
    expect(tour.isOpen).toBe(false);
    expect(localStorage.getItem(GUIDE_SEEN_KEY)).toBe('true');
    expect(preferences.hasSeenGuide).toBe(true);
  });
});

describe('first use', () => {
  it('opens forced once, marked as seen at once, and not again on the next load', async () => {
    const first = new GuideTour();
    await first.openIfFirstTime();
    expect([first.isOpen, first.forced]).toEqual([true, true]);
    expect(localStorage.getItem(GUIDE_SEEN_KEY)).toBe('true');
    expect(preferences.hasSeenGuide).toBe(true);

    first.isOpen = false;
    await first.openIfFirstTime();
    expect(first.isOpen).toBe(false);

    const afterRestart = new GuideTour();
    await afterRestart.openIfFirstTime();
    expect(afterRestart.isOpen).toBe(false);
  });

  it.each([
    ['local storage alone', true, false, true],
    ['the preferences file alone', false, true, true],
    ['neither', false, false, false],
  ])('counts the tour as seen from %s', async (_, inStorage, inFile, seen) => {
    if (inStorage) localStorage.setItem(GUIDE_SEEN_KEY, 'true');
    preferences.hasSeenGuide = inFile;
    const tour = new GuideTour();
    expect(await tour.hasSeenGuide()).toBe(seen);
    if (seen) {
      await Promise.resolve();
      // Each store catches up with the other.
      expect(localStorage.getItem(GUIDE_SEEN_KEY)).toBe('true');
      expect(preferences.hasSeenGuide).toBe(true);
    }
  });

  it('falls back to local storage when the preferences cannot be read', async () => {
    preferences.failLoad = true;
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(await new GuideTour().hasSeenGuide()).toBe(false);
    expect(error).toHaveBeenCalledWith('Failed to check guide status:', expect.any(Error));
  });
});
