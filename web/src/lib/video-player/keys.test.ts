import { describe, expect, it, vi } from 'vitest';
import { playerKeyAction, playerKeyHandler } from './keys';

function press(key: string, target: Element = document.body): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
  Object.defineProperty(event, 'target', { value: target });
  return event;
}

const input = (type: string) => Object.assign(document.createElement('input'), { type });

describe('playerKeyAction', () => {
  it.each([
    [' ', 'toggle-play'],
    ['ArrowLeft', 'back'],
    ['ArrowRight', 'forward'],
    ['f', 'toggle-fullscreen'],
    ['Escape', 'leave-fullscreen'],
    ['Enter', null],
    ['constructor', null],
  ])('%j means %s', (key, action) => {
    expect(playerKeyAction(press(key))).toBe(action);
  });

  it.each([
    ['a text area', document.createElement('textarea'), null],
    ['a text input', input('text'), null],
    ['a search input', input('search'), null],
    ['a checkbox', input('checkbox'), 'toggle-play'],
    ['a button', document.createElement('button'), 'toggle-play'],
  ])('Space in %s', (_, target, action) => {
    expect(playerKeyAction(press(' ', target))).toBe(action);
  });
});

describe('playerKeyHandler', () => {
  it('runs the action of a key and keeps Space from scrolling the page', () => {
    const actions = {
      'toggle-play': vi.fn(),
      back: vi.fn(),
      forward: vi.fn(),
      'toggle-fullscreen': vi.fn(),
      'leave-fullscreen': vi.fn(),
    };
    const handle = playerKeyHandler(actions);
    const space = press(' ');
    const arrow = press('ArrowLeft');
    for (const event of [space, arrow, press('q')]) handle(event);
    expect(actions['toggle-play']).toHaveBeenCalledTimes(1);
    expect(actions.back).toHaveBeenCalledTimes(1);
    expect([space.defaultPrevented, arrow.defaultPrevented]).toEqual([true, false]);
  });
});
