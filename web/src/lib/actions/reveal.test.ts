import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { stubMatchMedia } from '$lib/utils/testing/dom';
import { isFullyVisible, reveal } from './reveal';

const windowBox = { top: 0, left: 0, bottom: 768, right: 1024 };
const margins = { top: 16, bottom: 40 };

function placedAt(top: number, height = 40) {
  const element = document.createElement('div');
  document.body.append(element);
  element.getBoundingClientRect = () =>
    ({ top, bottom: top + height, left: 10, right: 110, width: 100, height, x: 10, y: top }) as DOMRect;
  const scroll = vi.fn();
  element.scrollIntoView = scroll;
  return { element, scroll };
}

async function nextFrame() {
  await vi.advanceTimersByTimeAsync(20);
}

describe('reveal', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    stubMatchMedia();
  });
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
    document.body.innerHTML = '';
  });

  it.each([
    { case: 'well inside', box: { top: 100, bottom: 140, left: 0, right: 100 }, visible: true },
    { case: 'under the top margin', box: { top: 10, bottom: 50, left: 0, right: 100 }, visible: false },
    { case: 'behind the bottom bars', box: { top: 700, bottom: 740, left: 0, right: 100 }, visible: false },
    { case: 'below the window', box: { top: 900, bottom: 940, left: 0, right: 100 }, visible: false },
    { case: 'past the right edge', box: { top: 100, bottom: 140, left: 1000, right: 1100 }, visible: false },
  ])('an element $case is fully visible: $visible', ({ box, visible }) => {
    expect(isFullyVisible(box, [windowBox], margins)).toBe(visible);
  });

  it('an element cut off by a scrolling ancestor is not fully visible', () => {
    const panel = { top: 200, left: 0, bottom: 400, right: 500 };
    expect(isFullyVisible({ top: 380, bottom: 420, left: 0, right: 100 }, [windowBox, panel], margins)).toBe(
      false,
    );
  });

  it('scrolls an element out of view to the bottom edge and flashes it in its tone', async () => {
    const { element, scroll } = placedAt(900);
    reveal(element, { onMount: true, tone: 'error' });
    expect(element).toHaveAttribute('data-reveal');
    await nextFrame();
    expect(scroll).toHaveBeenCalledWith({ block: 'end', behavior: 'smooth' });
    expect(element).toHaveAttribute('data-reveal-flash', 'error');
  });

  it('leaves a visible element where it is and scrolls without animation under reduced motion', async () => {
    stubMatchMedia((query) => query.includes('reduce'));
    const { element: visible, scroll: scrollVisible } = placedAt(200);
    reveal(visible, { onMount: true });
    await nextFrame();
    expect(scrollVisible).not.toHaveBeenCalled();
    expect(visible).toHaveAttribute('data-reveal-flash', 'primary');

    const { element: hidden, scroll: scrollHidden } = placedAt(2000);
    reveal(hidden, { onMount: true, flash: false });
    await nextFrame();
    expect(scrollHidden).toHaveBeenCalledWith({ block: 'end', behavior: 'auto' });
    expect(hidden).not.toHaveAttribute('data-reveal-flash');
  });

  it('reveals again when `on` changes, never while `when` is false, and not once detached', async () => {
    const { element, scroll } = placedAt(900);
    const action = reveal(element, { on: 1 })!;
    await nextFrame();
    expect(scroll).not.toHaveBeenCalled();

    action.update!({ on: 2 });
    await nextFrame();
    expect(scroll).toHaveBeenCalledTimes(1);

    action.update!({ on: 2 });
    action.update!({ on: 3, when: false });
    await nextFrame();
    expect(scroll).toHaveBeenCalledTimes(1);

    action.update!({ on: 4 });
    element.remove();
    await nextFrame();
    expect(scroll).toHaveBeenCalledTimes(1);
  });
});
