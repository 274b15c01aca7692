export type LegKey = 'leftFront' | 'rightFront' | 'leftHind' | 'rightHind';

// Every chart draws a leg's series and swatch in that leg's colour, so a leg reads the same
// everywhere in the results.
export const LEG_COLORS: Readonly<Record<LegKey, string>> = Object.freeze({
  leftFront: '#ff964f',
  rightFront: '#4df3ce',
  leftHind: '#ff0000',
  rightHind: '#b2f396',
});
