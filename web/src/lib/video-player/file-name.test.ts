import { describe, expect, it } from 'vitest';
import { downloadFileName } from './file-name';

describe('downloadFileName', () => {
  it.each([
    { at: '2026-12-15T20:10:59.999Z', extension: 'mp4', name: 'pelmora_20261215_2010.mp4' },
    { at: '2027-01-05T03:04:00Z', extension: 'webm', name: 'pelmora_20270105_0304.webm' },
    // The date is the UTC date, whatever the zone the moment was written in.
    { at: '2026-03-01T00:30:00+02:00', extension: 'mp4', name: 'pelmora_20260228_2230.mp4' },
  ])('$at gives $name', ({ at, extension, name }) => {
    expect(downloadFileName(extension, new Date(at))).toBe(name);
  });
});
