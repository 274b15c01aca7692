// The speeds the player's speed button steps through, slowest first.

export interface PlaybackSpeed {
  label: string;
  rate: number;
}

export const PLAYBACK_SPEEDS: readonly PlaybackSpeed[] = [
  { label: '0.25x', rate: 0.25 },
  { label: '0.5x', rate: 0.5 },
  { label: '1x', rate: 1 },
  { label: '1.5x', rate: 1.5 },
  { label: '2x', rate: 2 },
];

// The speed after `rate`, wrapping from the fastest to the slowest. A rate that a caller set from
// outside the list continues with the slowest.
export function nextPlaybackRate(rate: number): number {
  const at = PLAYBACK_SPEEDS.findIndex((speed) => speed.rate === rate);
  return PLAYBACK_SPEEDS[(at + 1) % PLAYBACK_SPEEDS.length]!.rate;
}

export function speedLabel(rate: number): string {
  return PLAYBACK_SPEEDS.find((speed) => speed.rate === rate)?.label ?? `${rate}x`;
}
