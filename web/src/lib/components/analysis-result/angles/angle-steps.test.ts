import { describe, expect, it } from 'vitest';
import { chronologicalNumbers } from './angle-steps';

describe('chronological numbering', () => {
  it('numbers only the steps with a frame and a picture, in the order of their frames', () => {
    const numbers = chronologicalNumbers(
      { rightfront: [30, 31, 32], leftfront: [29] },
      { rightfront: [40, 10, 5], leftfront: [20] },
      { rightfront: ['a.png', null, 'c.png'], leftfront: ['d.png'] },
    );
    expect(Object.fromEntries(numbers)).toEqual({ 'rightfront-2': 1, 'leftfront-0': 2, 'rightfront-0': 3 });
  });

  it('keeps the feet in table order for steps on the same frame', () => {
    const numbers = chronologicalNumbers(
      { lefthind: [1], rightfront: [1] },
      { lefthind: [12], rightfront: [12] },
      { lefthind: ['h.png'], rightfront: ['f.png'] },
    );
    expect([...numbers]).toEqual([
      ['rightfront-0', 1],
      ['lefthind-0', 2],
    ]);
  });
});
