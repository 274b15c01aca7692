import { describe, expect, it } from 'vitest';
import { compareVersions } from './versions';

describe('compareVersions', () => {
  it.each([
    ['1.4.2', '1.4.10', -1],
    ['1.4.10', '1.4.2', 1],
    ['1.4.2', '1.4', 1],
    ['1.4.0', '1.4', 0],
    ['1', '1.0.0', 0],
    ['2.0.0', '10.0.0', -1],
    ['1.4.2', '1.4.2.9', 0],
    ['1.x.2', '1.7.1', 1],
    ['1.4.beta', '1.4.9', 0],
    ['', '0.0.1', -1],
    ['1.4.2', '9.0.0', -1],
  ] as const)('%s against %s answers %d', (a, b, expected) => {
    expect(compareVersions(a, b)).toBe(expected);
  });
});
