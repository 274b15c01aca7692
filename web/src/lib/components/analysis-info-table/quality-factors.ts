// The quality messages that the server writes in English, matched to their translations. A message
// must match a form as a whole; the placeholders become the translation's parameters.

import type { TranslateFn } from '$lib/i18n';

interface QualityFactorPattern {
  key: string;
  pattern: RegExp;
}

const PLACEHOLDERS: Readonly<Record<string, string>> = {
  fps: '(?<fps>\\d+)',
  seconds: '(?<seconds>\\d+)',
  start: '(?<start>\\d+:\\d{2})',
  end: '(?<end>\\d+:\\d{2})',
  gait: '(?<gait>\\w+)',
};

const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// A message form with {placeholders}, as one anchored expression.
function form(key: string, text: string): QualityFactorPattern {
  const source = text
    .split(/(\{\w+\})/)
    .map((part) => {
      const name = /^\{(\w+)\}$/.exec(part)?.[1];
      return name ? PLACEHOLDERS[name] : escape(part);
    })
    .join('');
  return { key, pattern: new RegExp(`^${source}$`) };
}

export const QUALITY_FACTOR_PATTERNS: readonly QualityFactorPattern[] = [
  form('fpsRecord60', 'Video is {fps} fps. Record at 60 fps for best results'),
  form('fpsTooLow', 'Video is only {fps} fps. Fast leg movements may be missed'),
  form('handheldCamera', 'Handheld camera detected. Use a tripod for best accuracy'),
  form('cameraUnknown', 'Camera stability could not be determined'),
  form('videoShort', 'Video is short ({seconds}s). A longer recording gives more reliable results'),
  form('videoVeryShort', 'Video is very short ({seconds}s). Record at least 10 seconds for reliable results'),
  form('partsHardToSee', 'Some parts of the horse are hard to see. Ensure good lighting and full visibility'),
  form(
    'horsePartiallyHidden',
    'Horse is partially hidden or poorly lit. Ensure the full horse is clearly visible',
  ),
  form(
    'backgroundBlend',
    'The horse blends into the background from {start} to {end}, where it was hard to track. Record in front of a background that contrasts with the horse',
  ),
  form('legsHardToTrack', 'Legs are hard to track. Ensure the full horse is visible and well-lit'),
  {
    key: 'backHardToTrack',
    pattern: /^Back are hard to track\. Ensure the full horse is visible and well-lit$/,
  },
  form('fewSteps', 'Few steps detected. A longer video would improve accuracy'),
  form('veryFewSteps', 'Very few steps detected. Record a longer video for reliable results'),
  form('noSteps', 'No steps could be detected. Please try a different video'),
  form('stepParity', 'Left and right legs show different step counts. Ensure the horse walks straight'),
  form('gaitUncertain', 'Gait appears to be {gait} but recognition is uncertain'),
  form('gaitUnrecognized', 'Gait could not be recognized. Ensure the horse is walking or trotting clearly'),
  form('limitedAngles', 'Limited leg angle data. Ensure all legs are clearly visible'),
  form('notEnoughAngles', 'Not enough leg angle data. Check that the horse is fully visible'),
  form('lowFrameRate', 'Low frame rate ({fps} fps) reduces accuracy. Record at 60 fps'),
  form('frameRate60Recommended', 'Frame rate is {fps} fps. 60 fps recommended for best accuracy'),
  form('movingCamera', 'Moving camera may reduce accuracy. Use a tripod when possible'),
  form('phaseMinorIrregularities', 'Minor irregularities in gait phase detection'),
  form('phaseSomeUnreliable', 'Some gait phases could not be reliably detected'),
  form('phaseUnreliable', 'Gait phase detection is unreliable. Try a video with better leg visibility'),
  form('trackingUnreliable', 'Gait tracking is unreliable. Ensure the horse moves at a steady pace'),
  form('transitionsNoisy', 'Some gait transitions are noisy. A steadier pace would improve results'),
  form('transitionsMinorNoise', 'Minor noise in gait transition detection'),
  form('rhythmVeryIrregular', 'Gait rhythm is very irregular. Ensure the horse moves at a consistent pace'),
  form('rhythmSomewhatIrregular', 'Gait rhythm is somewhat irregular'),
  form('timingUnusual', 'Gait timing looks unusual. Ensure a natural, steady pace'),
  form('legsUnevenTracking', 'Some legs are harder to track than others. Ensure all legs are visible'),
  form('legsSlightTrackingDifference', 'Slight tracking difference between legs'),
  {
    key: 'legPointsLostRepeatedly',
    pattern:
      /^Leg points are lost repeatedly while the horse is in view\. Ensure the legs are well lit and stand out from the ground\.?$/,
  },
  form('legPointsSometimesLost', 'Leg points are sometimes lost while the horse is in view'),
  form('legTrackingUnstable', 'Leg tracking is unstable, so leg measurements are less reliable'),
];

const KNOWN_GAITS = new Set(['walk', 'trot', 'canter', 'gallop', 'unknown']);

/** The message in the user's language, or the message as the server wrote it when none matches. */
export function translateQualityFactor(
  message: string | null | undefined,
  t: TranslateFn,
  language: string,
): string {
  const original = message ?? '';
  const text = original.trim();
  for (const { key, pattern } of QUALITY_FACTOR_PATTERNS) {
    const match = pattern.exec(text);
    if (!match) continue;
    const params: Record<string, string> = { ...match.groups };
    if (params.gait !== undefined) {
      const word = params.gait.toLowerCase();
      const gait = KNOWN_GAITS.has(word) ? t(`analyses.gaits.${word}`) : params.gait;
      params.gait = language === 'de' ? gait : gait.toLowerCase();
    }
    const lookupKey = `qualityFactors.${key}`;
    const translated = t(lookupKey, params);
    return translated === lookupKey ? original : translated;
  }
  return original;
}
