import { describe, expect, it } from 'vitest';
import { localDate, localDateTime } from './backend-dates';
import { formatDateMedium } from './date-format';

// One style on every screen, in the chosen language's locale: never the American one of the system.
describe('dates in the chosen language', () => {
  it.each([
    ['en-US', 'Dec 29, 2026'],
    ['de-DE', '29.12.2026'],
    ['pl-PL', '29 gru 2026'],
    ['fr-FR', '29 déc. 2026'],
  ])('%s writes the medium date %j, for the transfer and for the share links alike', (locale, shown) => {
    expect(formatDateMedium('2026-12-29T12:00:00Z', locale)).toBe(shown);
    expect(localDate('2026-12-29T12:00:00', locale)).toBe(shown);
  });

  it('a moment adds the short time to the same date', () => {
    expect(localDateTime('2026-12-29T12:00:00Z', 'de-DE')).toMatch(/^29\.12\.2026, \d{2}:\d{2}$/);
  });

  it('a text that is no date stays as it is; an empty one gives nothing', () => {
    expect(formatDateMedium('soon', 'de-DE')).toBe('soon');
    expect(localDate('', 'de-DE')).toBe('');
  });
});
