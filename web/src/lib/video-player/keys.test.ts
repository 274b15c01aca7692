import { describe, expect, it } from 'vitest';
import { playerKeyAction } from './keys';

function press(key: string, target: Element = document.body): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { key, bubbles: true });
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
