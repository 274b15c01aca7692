// `guideTour`: the guided tour that introduces the application. It opens by itself once, on the
// first use of a profile; whether it was seen is kept in local storage and in the preferences file,
// so that either one restores the other after it was lost.

import { loadPreferences, savePreferences } from '$lib/services/preferences';
import { isFlagStored, storeFlag } from '$lib/utils/stored-flag';

export const GUIDE_SEEN_KEY = 'pelmora_app_first_launch';

export const GUIDE_TOUR_STEPS = [
  'welcome',
  'horses',
  'createAnalysis',
  'results',
  'compare',
  'diary',
  'files',
  'aiChat',
  'sharing',
  'notifications',
  'ready',
] as const;

export type GuideTourStep = (typeof GUIDE_TOUR_STEPS)[number];

const readSeenFlag = (): boolean => isFlagStored(GUIDE_SEEN_KEY);
const writeSeenFlag = (): void => storeFlag(GUIDE_SEEN_KEY);

export class GuideTour {
  #isOpen = $state(false);
  #currentStepIndex = $state(0);
  #forced = $state(false);
  #firstUseChecked = false;

  get isOpen(): boolean {
    return this.#isOpen;
  }

  /** Closing by the dialog's own means only hides the tour; it is not marked as seen. */
  set isOpen(open: boolean) {
    this.#isOpen = open;
  }

  get currentStepIndex(): number {
    return this.#currentStepIndex;
  }

  /** Opened by itself on first use: the dialog cannot be dismissed until "Get started". */
  get forced(): boolean {
    return this.#forced;
  }

  get currentStep(): GuideTourStep {
    return GUIDE_TOUR_STEPS[this.#currentStepIndex] ?? 'welcome';
  }

  get totalSteps(): number {
    return GUIDE_TOUR_STEPS.length;
  }

  get isFirstStep(): boolean {
    return this.#currentStepIndex === 0;
  }

  get isLastStep(): boolean {
    return this.#currentStepIndex === GUIDE_TOUR_STEPS.length - 1;
  }

  get progress(): number {
    return ((this.#currentStepIndex + 1) / GUIDE_TOUR_STEPS.length) * 100;
  }

  /** The translation key of the tour's title; the dialog translates it. */
  get guideTitle(): string {
    return 'guideTour.title';
  }

  open(): void {
    this.#currentStepIndex = 0;
    this.#forced = false;
    this.#isOpen = true;
  }

  async close(): Promise<void> {
    this.#isOpen = false;
    this.#forced = false;
    await this.markAsSeen();
  }

  next(): void {
    if (!this.isLastStep) this.#currentStepIndex += 1;
  }

  previous(): void {
    if (!this.isFirstStep) this.#currentStepIndex -= 1;
  }

  goToStep(index: number): void {
    if (Number.isInteger(index) && index >= 0 && index < GUIDE_TOUR_STEPS.length) {
      this.#currentStepIndex = index;
    }
  }

  restart(): void {
    this.open();
  }

  async hasSeenGuide(): Promise<boolean> {
    try {
      if (readSeenFlag()) {
        void savePreferences({ hasSeenGuide: true });
        return true;
      }
      if ((await loadPreferences()).hasSeenGuide) {
        writeSeenFlag();
        return true;
      }
      return false;
    } catch (error) {
      console.error('Failed to check guide status:', error);
      return readSeenFlag();
    }
  }

  async markAsSeen(): Promise<void> {
    writeSeenFlag();
    try {
      await savePreferences({ hasSeenGuide: true });
    } catch (error) {
      console.error('Failed to save guide preference to file:', error);
    }
  }

  /**
   * Opens the tour, forced, when this profile has never seen it; runs once per page load. The tour
   * is marked as seen at once, so that a user who quits half-way is not held by it again.
   */
  async openIfFirstTime(): Promise<void> {
    if (this.#firstUseChecked) return;
    this.#firstUseChecked = true;
    if (await this.hasSeenGuide()) return;
    this.open();
    this.#forced = true;
    try {
      await this.markAsSeen();
    } catch (error) {
      console.error('Failed to mark guide as seen:', error);
    }
  }
}

export const guideTour = new GuideTour();
