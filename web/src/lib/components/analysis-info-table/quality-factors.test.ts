import { describe, expect, it } from 'vitest';
import type { TranslateFn } from '$lib/i18n';
import { cameraLabelKey, confidencePercent, fpsVariant, notePreview, noteToSave } from './info-values';
import { QUALITY_FACTOR_PATTERNS, translateQualityFactor } from './quality-factors';

// A lookup that shows the key and parameters it was asked for; one key stands for a missing text.
const lookup: TranslateFn = (key, params) => {
  if (key === 'qualityFactors.cameraUnknown') return key;
  if (key.startsWith('analyses.gaits.')) return { trot: 'Trab', walk: 'Schritt' }[key.slice(15)] ?? key;
  return `${key} ${JSON.stringify(params ?? {})}`;
};

describe('translating quality messages', () => {
  it('holds the 36 entries in order', () => {
    expect(QUALITY_FACTOR_PATTERNS).toHaveLength(36);
    expect(QUALITY_FACTOR_PATTERNS[0]?.key).toBe('fpsRecord60');
    expect(QUALITY_FACTOR_PATTERNS[15]?.key).toBe('gaitUncertain');
    expect(QUALITY_FACTOR_PATTERNS[33]?.key).toBe('legPointsLostRepeatedly');
  });

  it.each([
    [
      '  Video is 30 fps. Record at 60 fps for best results ',
      'en',
      'qualityFactors.fpsRecord60 {"fps":"30"}',
    ],
    [
      'Gait appears to be TROT but recognition is uncertain',
      'en',
      'qualityFactors.gaitUncertain {"gait":"trab"}',
    ],
    [
      'Gait appears to be TROT but recognition is uncertain',
      'de',
      'qualityFactors.gaitUncertain {"gait":"Trab"}',
    ],
    [
      'Gait appears to be Pace_2 but recognition is uncertain',
      'en',
      'qualityFactors.gaitUncertain {"gait":"pace_2"}',
    ],
    [
      'The horse blends into the background from 0:04 to 12:30, where it was hard to track. Record in front of a background that contrasts with the horse',
      'en',
      'qualityFactors.backgroundBlend {"start":"0:04","end":"12:30"}',
    ],
    [
      'Leg points are lost repeatedly while the horse is in view. Ensure the legs are well lit and stand out from the ground',
      'en',
      'qualityFactors.legPointsLostRepeatedly {}',
    ],
    [
      'Leg points are lost repeatedly while the horse is in view. Ensure the legs are well lit and stand out from the ground.',
      'en',
      'qualityFactors.legPointsLostRepeatedly {}',
    ],
    [
      'Back are hard to track. Ensure the full horse is visible and well-lit',
      'en',
      'qualityFactors.backHardToTrack {}',
    ],
  ])('%j in %s becomes %j', (message, language, shown) => {
    expect(translateQualityFactor(message, lookup, language)).toBe(shown);
  });

  it.each([
    'Video is 30 fps. Record at 60 fps for best results, please',
    'Video is thirty fps. Record at 60 fps for best results',
    'Camera stability could not be determined',
    'Something the server says now',
  ])('keeps %j as the server wrote it', (message) => {
    expect(translateQualityFactor(message, lookup, 'en')).toBe(message);
  });
});

describe('the figures of the information table', () => {
  it.each([
    [0.996, 100],
    [1.2, 100],
    [0.834, 83],
    [0, null],
    [undefined, null],
  ])('gait confidence %s shows %s', (fraction, percent) => {
    expect(confidencePercent(fraction)).toBe(percent);
  });

  it.each([
    [60, 'green'],
    [55, 'green'],
    [54.6, 'amber'],
    [25, 'amber'],
    [24.9, 'red'],
  ])('%s fps is %s', (fps, variant) => {
    expect(fpsVariant(fps)).toBe(variant);
  });

  it('shortens a note only past 100 characters', () => {
    expect(notePreview('x'.repeat(100))).toEqual({ text: 'x'.repeat(100), shortened: false });
    expect(notePreview('x'.repeat(101))).toEqual({ text: `${'x'.repeat(100)}…`, shortened: true });
    expect(noteToSave('   ')).toBeNull();
    expect(noteToSave(' Hock ')).toBe('Hock');
  });

  it.each([
    ['stationary', null],
    [undefined, null],
    ['moving', 'analysisComponents.infoTable.cameraTracking'],
    ['tracking', 'analysisComponents.infoTable.cameraTracking'],
    ['unknown', 'analysisComponents.infoTable.cameraMixed'],
  ])('camera %s shows %s', (type, key) => {
    expect(cameraLabelKey(type)).toBe(key);
  });
});
