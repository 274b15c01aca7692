import { afterEach, describe, expect, it } from 'vitest';
import { parseVideoOpacity, readVideoOpacity, VIDEO_OPACITY_KEY, writeVideoOpacity } from './opacity';

afterEach(() => localStorage.clear());

describe('stored video visibility', () => {
  it.each([
    { stored: '0.4', value: 0.4 },
    { stored: '0', value: 0 },
    { stored: '1', value: 1 },
    { stored: '1.5', value: 1 },
    { stored: '-0.1', value: 1 },
    { stored: 'dim', value: 1 },
    { stored: 'Infinity', value: 1 },
    { stored: '', value: 1 },
    { stored: null, value: 1 },
  ])('$stored reads as $value', ({ stored, value }) => {
    expect(parseVideoOpacity(stored)).toBe(value);
  });

  it('is kept under its key as decimal text', () => {
    writeVideoOpacity(0.35);
    expect(localStorage.getItem(VIDEO_OPACITY_KEY)).toBe('0.35');
    expect(VIDEO_OPACITY_KEY).toBe('pelmora.videoOpacity');
    expect(readVideoOpacity()).toBe(0.35);
  });
});
