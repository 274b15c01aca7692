// Browser interfaces that jsdom lacks, in the small shape the tests of actions and components need.
import { vi } from 'vitest';

export type MediaMatches = (query: string) => boolean;

// Installs window.matchMedia answering `matches` for each query.
export function stubMatchMedia(matches: MediaMatches = () => false) {
  vi.stubGlobal(
    'matchMedia',
    vi.fn((query: string) => ({
      matches: matches(query),
      media: query,
      onchange: null,
      addEventListener: () => {},
      removeEventListener: () => {},
      addListener: () => {},
      removeListener: () => {},
      dispatchEvent: () => false,
    })),
  );
}

// Observers that record what they watch; a test calls `fire` to deliver an entry.
export function stubObservers() {
  const intersections: { callback: IntersectionObserverCallback; targets: Element[] }[] = [];
  class FakeResizeObserver {
    observe() {}
    unobserve() {}
    disconnect() {}
  }
  class FakeIntersectionObserver {
    targets: Element[] = [];
    constructor(callback: IntersectionObserverCallback) {
      intersections.push({ callback, targets: this.targets });
    }
    observe(target: Element) {
      this.targets.push(target);
    }
    unobserve() {}
    disconnect() {}
    takeRecords() {
      return [];
    }
  }
  vi.stubGlobal('ResizeObserver', FakeResizeObserver);
  vi.stubGlobal('IntersectionObserver', FakeIntersectionObserver);
  return {
    setOnScreen(isIntersecting: boolean) {
      for (const { callback, targets } of intersections) {
        const entries = targets.map((target) => ({ target, isIntersecting }) as IntersectionObserverEntry);
        callback(entries, {} as IntersectionObserver);
      }
    },
  };
}

// Svelte's transitions run on the Web Animations interface; these finish at once.
export function stubAnimations() {
  Element.prototype.animate = function () {
    const animation = {
      onfinish: null as null | (() => void),
      cancel: () => {},
      finished: Promise.resolve(),
      currentTime: 0,
      playState: 'finished',
    };
    queueMicrotask(() => animation.onfinish?.());
    return animation as unknown as Animation;
  };
}
