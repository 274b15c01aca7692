// How each coat colour is drawn as a round swatch.

export type Swatch =
  | { style: 'single'; colors: [string] }
  | { style: 'split' | 'gradient' | 'patched'; colors: [string, string] }
  | { style: 'three-stop'; colors: [string, string, string] };

const SWATCHES: Readonly<Record<string, Swatch>> = {
  bay: { style: 'split', colors: ['#7E583C', '#333333'] },
  'dark bay': { style: 'split', colors: ['#4A2F1E', '#1A1A1A'] },
  black: { style: 'single', colors: ['#333333'] },
  chestnut: { style: 'single', colors: ['#986B4A'] },
  'liver chestnut': { style: 'single', colors: ['#5A3421'] },
  cremello: { style: 'split', colors: ['#E6D8B0', '#E6D8B0'] },
  dun: { style: 'split', colors: ['#C4A46A', '#333333'] },
  buckskin: { style: 'split', colors: ['#D6A75C', '#333333'] },
  spotted: { style: 'patched', colors: ['#FFFFFF', '#6B5140'] },
  gray: { style: 'gradient', colors: ['#333333', '#EDECEC'] },
  grullo: { style: 'split', colors: ['#333333', '#808080'] },
  palomino: { style: 'split', colors: ['#EEC694', '#EDECEC'] },
  perlino: { style: 'split', colors: ['#E6D8B0', '#C2A16D'] },
  pinto: { style: 'patched', colors: ['#FFFFFF', '#000000'] },
  roan: { style: 'three-stop', colors: ['#333333', '#814531', '#EDECEC'] },
  'seal brown': { style: 'gradient', colors: ['#000000', '#7B3F00'] },
  silver: { style: 'split', colors: ['#C0C0C0', '#4B4B4B'] },
  white: { style: 'single', colors: ['#FFFFFF'] },
};

const ANY_OTHER: Swatch = { style: 'split', colors: ['#7E583C', '#333333'] };
const NONE: Swatch = { style: 'single', colors: ['#CCCCCC'] };

/** The swatch of a colour (compared in lower case); any unknown text draws like bay. */
export function swatchOf(color: string | null | undefined): Swatch {
  if (!color) return NONE;
  return SWATCHES[color.toLowerCase()] ?? ANY_OTHER;
}

const GENDER_COLORS: Readonly<Record<string, string>> = {
  mare: '#F9A8D4',
  stallion: '#93C5FD',
  gelding: '#FDE047',
};

export const genderColorOf = (gender: string | null | undefined): string =>
  GENDER_COLORS[(gender ?? '').toLowerCase()] ?? '#CCCCCC';
