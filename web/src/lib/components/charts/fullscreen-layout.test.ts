import { describe, expect, it } from 'vitest';
import { applyFullscreenLayout, InlineStyleRecord, leavesFullscreen } from './fullscreen-layout';

function card(): HTMLElement {
  const root = document.createElement('div');
  root.innerHTML = `
    <div data-slot="card" style="margin: 3px">
      <div data-slot="card-header"></div>
      <div data-slot="card-content">
        <div class="box"><div class="lc-root-container"><svg style="max-width: 10px"></svg></div></div>
        <div class="legend" style="color: red;"></div>
      </div>
    </div>`;
  return root.querySelector('[data-slot="card"]')!;
}

describe('fullscreen layout', () => {
  it('fills the card and gives back every inline style exactly when undone', () => {
    const element = card();
    const before = [...element.querySelectorAll('*')].map((node) => node.getAttribute('style'));
    const record = new InlineStyleRecord();
    applyFullscreenLayout(element, record);
    expect(element.style.getPropertyPriority('display')).toBe('important');
    expect(element.querySelector<HTMLElement>('.lc-root-container')!.style.height).toBe('100%');
    expect(element.querySelector<HTMLElement>('.box')!.style.flexDirection).toBe('column');
    expect(element.querySelector<HTMLElement>('.legend')!.style.flexShrink).toBe('0');
    expect(element.querySelector('svg')!.style.maxWidth).toBe('none');
    // A second layout starts from the recorded styles, not from the first layout's.
    applyFullscreenLayout(element, record);
    record.restore();
    expect(element.getAttribute('style')).toBe('margin: 3px');
    expect([...element.querySelectorAll('*')].map((node) => node.getAttribute('style'))).toEqual(before);
  });

  it.each([
    [{ key: 'Escape', defaultPrevented: false }, true, true],
    [{ key: 'Escape', defaultPrevented: true }, true, false],
    [{ key: 'Escape', defaultPrevented: false }, false, false],
    [{ key: 'Enter', defaultPrevented: false }, true, false],
  ])('%j while fullscreen %s leaves: %s', (event, fullscreen, leaves) => {
    expect(leavesFullscreen(event, fullscreen)).toBe(leaves);
  });
});
