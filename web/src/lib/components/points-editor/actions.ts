// What a key, a tool button or a button of the legs panel asks the editor to do.

import type { LegPair } from '$lib/pose/editing';

export type EditorAction =
  | 'swap_hind'
  | 'swap_front'
  | 'swap_all'
  | 'notVisible'
  | 'copyPrevious'
  | 'interpolate'
  | 'jump'
  | 'jumpBack'
  | 'rangeA'
  | 'rangeB'
  | 'thisPass'
  | 'clearRange'
  | 'untangleAll'
  | 'checked'
  | 'undo'
  | 'save'
  | 'fit'
  | { untanglePass: number; pair: LegPair }
  | { swapPass: number; pair: LegPair }
  | { step: number }
  | { pass: 1 | -1 }
  | { part: 1 | -1 };

export interface KeyPress {
  key: string;
  shiftKey: boolean;
  ctrlKey: boolean;
  metaKey: boolean;
}

/** The action of a key, or null for keys the editor leaves alone. */
export function keyAction(event: KeyPress): EditorAction | null {
  const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  if ((event.ctrlKey || event.metaKey) && key === 's') return 'save';
  if (event.ctrlKey || event.metaKey) return null;
  switch (key) {
    case '1':
      return 'swap_hind';
    case '2':
      return 'swap_front';
    case '3':
      return 'swap_all';
    case 'n':
    case 'Delete':
    case 'Backspace':
      return 'notVisible';
    case 'v':
      return 'copyPrevious';
    case 'i':
      return 'interpolate';
    case 'j':
      return event.shiftKey ? 'jumpBack' : 'jump';
    case 'a':
      return 'rangeA';
    case 'b':
      return 'rangeB';
    case 'p':
      return 'thisPass';
    case 'Escape':
      return 'clearRange';
    case 'c':
      return 'checked';
    case 'z':
      return 'undo';
    case 'f':
      return 'fit';
    case 'ArrowLeft':
      return { step: event.shiftKey ? -10 : -1 };
    case 'ArrowRight':
      return { step: event.shiftKey ? 10 : 1 };
    case 'PageUp':
      return { pass: -1 };
    case 'PageDown':
      return { pass: 1 };
    case 'Tab':
      return { part: event.shiftKey ? -1 : 1 };
    default:
      return null;
  }
}
