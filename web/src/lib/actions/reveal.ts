import { tick } from 'svelte';
import type { Action } from 'svelte/action';

export type RevealTone = 'primary' | 'error';

export type RevealOptions = {
  /** Any value; each change reveals the element again. */
  on?: unknown;
  /** Reveal as soon as the element is attached. */
  onMount?: boolean;
  /** False keeps the element where it is. */
  when?: boolean;
  tone?: RevealTone;
  flash?: boolean;
};

export type Box = { top: number; bottom: number; left: number; right: number };

// True when the box lies inside every viewport (the window and each scrolling ancestor), with the
// element's scroll margins kept clear at the top and bottom of each.
export function isFullyVisible(box: Box, viewports: Box[], margin: { top: number; bottom: number }): boolean {
  return viewports.every(
    (view) =>
      box.top >= view.top + margin.top &&
      box.bottom <= view.bottom - margin.bottom &&
      box.left >= view.left &&
      box.right <= view.right,
  );
}

function scrollingAncestors(element: Element): Element[] {
  const found: Element[] = [];
  for (let parent = element.parentElement; parent; parent = parent.parentElement) {
    const { overflowX, overflowY } = getComputedStyle(parent);
    if (/(auto|scroll|overlay)/.test(overflowX + overflowY)) found.push(parent);
  }
  return found;
}

function viewportsOf(element: Element): Box[] {
  const windowBox = { top: 0, left: 0, bottom: window.innerHeight, right: window.innerWidth };
  return [
    windowBox,
    ...scrollingAncestors(element).map((ancestor) => {
      const rect = ancestor.getBoundingClientRect();
      const top = rect.top + ancestor.clientTop;
      const left = rect.left + ancestor.clientLeft;
      return { top, left, bottom: top + ancestor.clientHeight, right: left + ancestor.clientWidth };
    }),
  ];
}

function prefersReducedMotion(): boolean {
  return window.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;
}

function restartFlash(element: HTMLElement, tone: RevealTone) {
  element.removeAttribute('data-reveal-flash');
  // Reading the layout between removing and setting the mark starts the animation anew.
  void element.offsetWidth;
  element.setAttribute('data-reveal-flash', tone);
  element.addEventListener('animationend', () => element.removeAttribute('data-reveal-flash'), {
    once: true,
  });
}

// Brings the element into view when it is not, and flashes it, once the next render has settled.
export async function revealElement(
  element: HTMLElement,
  { tone = 'primary', flash = true }: { tone?: RevealTone; flash?: boolean } = {},
): Promise<void> {
  element.setAttribute('data-reveal', '');
  await tick();
  await new Promise<void>((resolve) => requestAnimationFrame(() => resolve()));
  if (!element.isConnected) return;

  const style = getComputedStyle(element);
  const margin = {
    top: parseFloat(style.scrollMarginTop) || 0,
    bottom: parseFloat(style.scrollMarginBottom) || 0,
  };
  if (!isFullyVisible(element.getBoundingClientRect(), viewportsOf(element), margin)) {
    element.scrollIntoView({ block: 'end', behavior: prefersReducedMotion() ? 'auto' : 'smooth' });
  }
  if (flash) restartFlash(element, tone);
}

// Points the user at an element: on attach (with `onMount`) and whenever `on` changes.
export const reveal: Action<HTMLElement, RevealOptions | undefined> = (element, initial = {}) => {
  let options = initial;
  element.setAttribute('data-reveal', '');
  const run = () => {
    if (options.when === false) return;
    void revealElement(element, { tone: options.tone, flash: options.flash });
  };
  if (options.onMount) run();
  return {
    update(next = {}) {
      const changed = next.on !== options.on;
      options = next;
      if (changed) run();
    },
    destroy() {
      element.removeAttribute('data-reveal');
    },
  };
};
