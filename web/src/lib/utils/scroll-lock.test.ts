import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { releaseStaleScrollLock, repairStaleScrollLock } from './scroll-lock';

function lockBody() {
  const style = document.body.style;
  style.pointerEvents = 'none';
  style.overflow = 'hidden';
  style.paddingRight = '15px';
  style.marginRight = '3px';
  style.setProperty('--scrollbar-width', '15px');
  style.color = 'red';
}

function openOverlay(html: string): HTMLElement {
  const holder = document.createElement('div');
  holder.innerHTML = html;
  document.body.append(holder);
  return holder;
}

beforeEach(() => {
  document.body.innerHTML = '';
  document.body.removeAttribute('style');
});

describe('repairing a stale body lock', () => {
  it('removes every lock property and keeps the other styles', () => {
    lockBody();
    expect(repairStaleScrollLock()).toBe(true);
    const style = document.body.style;
    expect([style.pointerEvents, style.overflow, style.paddingRight, style.marginRight]).toEqual([
      '',
      '',
      '',
      '',
    ]);
    expect(style.getPropertyValue('--scrollbar-width')).toBe('');
    expect(style.color).toBe('red');
  });

  it.each([
    '<div class="chart-fullscreen"></div>',
    '<div data-slot="dialog-content"></div>',
    '<div data-slot="sheet-content"></div>',
    '<div data-slot="alert-dialog-content"></div>',
    '<div role="dialog" data-state="open"></div>',
    '<div role="alertdialog" data-state="open"></div>',
    '<div role="menu" data-state="open"></div>',
    '<div role="listbox" data-state="open"></div>',
  ])('keeps the lock while %s is open', (overlay) => {
    lockBody();
    openOverlay(overlay);
    expect(repairStaleScrollLock()).toBe(false);
    expect(document.body.style.pointerEvents).toBe('none');
  });

  it('a closed menu does not hold the lock, and an unlocked body is left alone', () => {
    openOverlay('<div role="menu" data-state="closed"></div>');
    expect(repairStaleScrollLock()).toBe(false);
    document.body.style.overflow = 'hidden';
    expect(repairStaleScrollLock()).toBe(true);
  });
});

describe('the guard', () => {
  let stop: () => void = () => {};
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => {
    stop();
    vi.useRealTimers();
  });

  it('clears a lock left behind on the first click or key press, before the page sees it', () => {
    stop = releaseStaleScrollLock();
    lockBody();
    let seenLocked: string | null = null;
    document.body.addEventListener('pointerdown', () => (seenLocked = document.body.style.pointerEvents));
    document.body.dispatchEvent(new Event('pointerdown', { bubbles: true }));
    expect(seenLocked).toBe('');

    lockBody();
    document.dispatchEvent(new KeyboardEvent('keydown'));
    expect(document.body.style.overflow).toBe('');
  });

  it('keeps the lock while a dialog is open, and clears it 200 ms after the dialog leaves', async () => {
    stop = releaseStaleScrollLock();
    const dialog = openOverlay('<div role="dialog" data-state="open"></div>');
    lockBody();
    document.dispatchEvent(new Event('touchstart'));
    expect(document.body.style.pointerEvents).toBe('none');

    dialog.remove();
    await vi.advanceTimersByTimeAsync(150);
    // Each change of the body's children starts the wait again.
    openOverlay('<span></span>');
    await vi.advanceTimersByTimeAsync(150);
    expect(document.body.style.pointerEvents).toBe('none');
    await vi.advanceTimersByTimeAsync(50);
    expect(document.body.style.pointerEvents).toBe('');
  });

  it('once stopped, repairs nothing, not even a repair already waiting', async () => {
    stop = releaseStaleScrollLock();
    openOverlay('<span></span>');
    await Promise.resolve();
    stop();
    lockBody();
    await vi.advanceTimersByTimeAsync(500);
    document.dispatchEvent(new KeyboardEvent('keydown'));
    expect(document.body.style.pointerEvents).toBe('none');
  });
});
