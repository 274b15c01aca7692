import { describe, expect, it } from 'vitest';
import { computeColumnLayout } from '$lib/utils/column-layout';
import { analysesTableColumns, sampleDateTexts } from './column-profiles';

const identity = (key: string) => key;

describe('fitting the compact set', () => {
  // The analyses table's compact set, with measured widths of a long date and a long badge text.
  const profile = analysesTableColumns(identity, { locale: 'en-US' });
  const measured = {
    'desktop:createdAt': 150,
    'desktop:gait': 90,
    'compact:createdAt': 70.5,
    'compact:horse': 50,
    'compact:anomaliesDetected': 110,
  };
  // Compact needs: date 76, horse 96, anomalies 110, actions 84 = 366.

  it.each([
    { width: 366, widths: { createdAt: 76, horse: 96, anomaliesDetected: 110, actions: 84 }, icons: [] },
    // The width the collapse frees goes to the flexible horse column.
    {
      width: 365,
      widths: { createdAt: 76, horse: 169, anomaliesDetected: 36, actions: 84 },
      icons: ['anomaliesDetected'],
    },
    {
      width: 292,
      widths: { createdAt: 76, horse: 96, anomaliesDetected: 36, actions: 84 },
      icons: ['anomaliesDetected'],
    },
    // 10 px missing: the date can give 76 - 71 (its measured text) = 5, the horse 96 - 56 = 40.
    {
      width: 282,
      widths: { createdAt: 74, horse: 88, anomaliesDetected: 36, actions: 84 },
      icons: ['anomaliesDetected'],
    },
    {
      width: 200,
      widths: { createdAt: 71, horse: 56, anomaliesDetected: 36, actions: 84 },
      icons: ['anomaliesDetected'],
    },
  ])('at $width px the anomalies collapse before the date and horse shrink', ({ width, widths, icons }) => {
    const layout = computeColumnLayout(width, profile, measured);
    expect(layout.compact).toBe(true);
    expect(layout.widths).toEqual(widths);
    expect([...layout.icons]).toEqual(icons);
  });
});

describe('profiles', () => {
  it('leaves out the horse column and reserves the compare checkbox column when asked', () => {
    const profile = analysesTableColumns(identity, { horse: false, compare: true, locale: 'en-US' });
    expect(profile.reserved).toBe(32);
    expect(profile.desktop.map((column) => column.id)).toEqual([
      'createdAt',
      'videoLength',
      'gait',
      'anomaliesDetected',
      'status',
      'quality',
      'actions',
    ]);
    expect(profile.compact.map((column) => column.id)).toEqual(['createdAt', 'anomaliesDetected', 'actions']);
    expect(profile.desktop.find((column) => column.id === 'actions')?.sortable).toBe(false);
  });

  it.each([
    { withTime: true, short: false, first: 'Jan 28, 2026, 11:58 PM', last: 'Dec 28, 2026, 11:58 PM' },
    { withTime: false, short: true, first: '1/28/26', last: '12/28/26' },
    { withTime: true, short: true, first: '1/28/26', last: '12/28/26' },
    { withTime: false, short: false, first: 'Jan 28, 2026', last: 'Dec 28, 2026' },
  ])('sample dates with time $withTime, short $short', ({ withTime, short, first, last }) => {
    const texts = sampleDateTexts('en-US', withTime, short);
    expect(texts).toHaveLength(12);
    expect(texts[0]?.replace(/\u202f/g, ' ')).toBe(first);
    expect(texts[11]?.replace(/\u202f/g, ' ')).toBe(last);
  });
});
