// The floating mini player: shown while the player has been scrolled out of view above, placed
// beside the application's sidebar.

import {
  miniPlayerLeft,
  miniPlayerStep,
  MINI_PLAYER_MARGIN_PX,
  SIDEBAR_SETTLE_MS,
} from '$lib/video-player/mini-player';

const SIDEBAR_ATTRIBUTES = ['data-state', 'data-collapsible'];

export class MiniPlayer {
  #on = $state(false);
  #dismissed = $state(false);
  #left = $state(MINI_PLAYER_MARGIN_PX);
  #placeholderHeight = $state(0);
  #switching = false;
  #switchFrame = 0;

  get on(): boolean {
    return this.#on;
  }
  get left(): number {
    return this.#left;
  }
  // The height the player's place keeps in the page while the mini player shows.
  get placeholderHeight(): number {
    return this.#placeholderHeight;
  }

  private switchTo(on: boolean): void {
    this.#on = on;
    this.#switching = true;
    cancelAnimationFrame(this.#switchFrame);
    this.#switchFrame = requestAnimationFrame(() => (this.#switching = false));
  }

  // Follows scrolling, window size and the sidebar; answers the function that stops it all.
  // `frame` is the player's place in the page; nothing switches while `paused` answers true.
  attach(frame: HTMLElement, paused: () => boolean): () => void {
    const measure = () => (this.#left = miniPlayerLeft(document));
    const check = () => {
      if (paused()) return;
      const box = frame.getBoundingClientRect();
      const state = { on: this.#on, dismissed: this.#dismissed, switching: this.#switching };
      const step = miniPlayerStep(state, box, window.innerHeight);
      if (step === 'show') {
        this.#placeholderHeight = box.height;
        measure();
        this.switchTo(true);
      } else if (step === 'hide') this.switchTo(false);
      else if (step === 'forget-dismissal') this.#dismissed = false;
    };
    let settleTimers: ReturnType<typeof setTimeout>[] = [];
    const clearSettleTimers = () => settleTimers.forEach((timer) => clearTimeout(timer));
    const sidebarChanged = () => {
      measure();
      clearSettleTimers();
      settleTimers = SIDEBAR_SETTLE_MS.map((delay) => setTimeout(measure, delay));
    };

    // Capturing sees the scrolling of every element, not only of the document.
    window.addEventListener('scroll', check, { capture: true, passive: true });
    window.addEventListener('resize', measure);
    const sizes = new ResizeObserver(measure);
    for (const element of document.querySelectorAll(
      '[data-slot="sidebar-inset"], [data-slot="sidebar-gap"]',
    )) {
      sizes.observe(element);
    }
    const sidebar = new MutationObserver(sidebarChanged);
    for (const element of document.querySelectorAll('[data-slot="sidebar"]')) {
      sidebar.observe(element, { attributes: true, attributeFilter: SIDEBAR_ATTRIBUTES });
    }
    measure();

    return () => {
      window.removeEventListener('scroll', check, { capture: true });
      window.removeEventListener('resize', measure);
      sizes.disconnect();
      sidebar.disconnect();
      clearSettleTimers();
      cancelAnimationFrame(this.#switchFrame);
    };
  }

  // The close button: the mini player stays away until the player has been back in view.
  dismiss(): void {
    this.#dismissed = true;
    this.switchTo(false);
  }

  // Fullscreen takes the player out of the mini player first.
  leave(): void {
    if (this.#on) this.switchTo(false);
  }
}
