import { describe, expect, it } from 'vitest';
import { CompareSelection } from './compare-selection.svelte';

describe('compare selection from a link', () => {
  it('starts with the linked analysis and its gait, and compares once a second is picked', () => {
    const compare = new CompareSelection();
    compare.startWith('a 1', 'h1', 'trot');
    expect([compare.compareMode, [...compare.selectedIds], compare.lockedGait, compare.canCompare]).toEqual([
      true,
      ['a 1'],
      'trot',
      false,
    ]);
    compare.toggleCompare('a2', 'h1', 'trot');
    expect([compare.canCompare, compare.compareSearch]).toEqual([true, '?ids=a%201,a2']);
  });

  it('leaving compare mode forgets the selection and the locks', () => {
    const compare = new CompareSelection();
    compare.startWith('a1', 'h1', 'walk');
    compare.toggleCompareMode();
    expect([compare.compareMode, compare.compareCount, compare.lockedHorseId, compare.lockedGait]).toEqual([
      false,
      0,
      null,
      null,
    ]);
  });
});
