import { afterEach, describe, expect, it } from 'vitest';
import { miniPlayerLeft, miniPlayerStep, type MiniPlayerState } from './mini-player';

const frame = (top: number, bottom: number) => ({ top, bottom }) as DOMRect;
const off: MiniPlayerState = { on: false, dismissed: false, switching: false };

describe('miniPlayerStep', () => {
  it.each([
    { case: 'scrolled past the top', state: off, box: frame(-300, 63), step: 'show' },
    { case: 'still 64 px below the top', state: off, box: frame(-300, 64), step: null },
    {
      case: 'past the top while switching',
      state: { ...off, switching: true },
      box: frame(-300, 10),
      step: null,
    },
    {
      case: 'past the top after a dismissal',
      state: { ...off, dismissed: true },
      box: frame(-300, 10),
      step: null,
    },
    { case: 'past the top and already on', state: { ...off, on: true }, box: frame(-300, 10), step: null },
    { case: 'back in view', state: { ...off, on: true }, box: frame(20, 300), step: 'hide' },
    {
      case: 'back in view while switching',
      state: { on: true, dismissed: false, switching: true },
      box: frame(20, 300),
      step: null,
    },
    {
      case: 'back in view after a dismissal',
      state: { ...off, dismissed: true },
      box: frame(20, 300),
      step: 'forget-dismissal',
    },
    { case: 'below the window', state: { ...off, dismissed: true }, box: frame(900, 1200), step: null },
  ])('$case: $step', ({ state, box, step }) => {
    expect(miniPlayerStep(state, box, 800)).toBe(step);
  });
});

describe('miniPlayerLeft', () => {
  afterEach(() => (document.body.innerHTML = ''));

  function slot(name: string, box: Partial<DOMRect>) {
    const element = document.createElement('div');
    element.dataset.slot = name;
    element.getBoundingClientRect = () => ({ left: 0, right: 0, ...box }) as DOMRect;
    document.body.append(element);
  }

  it.each([
    {
      case: 'beside the content inset',
      slots: [
        ['sidebar-inset', { left: 256 }],
        ['sidebar-gap', { right: 48 }],
      ],
      left: 272,
    },
    { case: 'beside the sidebar gap', slots: [['sidebar-gap', { right: 48 }]], left: 64 },
    { case: 'without a sidebar', slots: [], left: 16 },
    { case: 'never nearer the edge than 16 px', slots: [['sidebar-inset', { left: -40 }]], left: 16 },
  ] as { case: string; slots: [string, Partial<DOMRect>][]; left: number }[])(
    '$case: $left px',
    ({ slots, left }) => {
      for (const [name, box] of slots) slot(name, box);
      expect(miniPlayerLeft(document)).toBe(left);
    },
  );
});
