// The ten recording tips in the order shown; their texts live under analysis.tips.<id>.

import ArrowLeftRight from '@lucide/svelte/icons/arrow-left-right';
import Fence from '@lucide/svelte/icons/fence';
import Frame from '@lucide/svelte/icons/frame';
import Grip from '@lucide/svelte/icons/grip';
import PaintbrushVertical from '@lucide/svelte/icons/paintbrush-vertical';
import Scissors from '@lucide/svelte/icons/scissors';
import SearchX from '@lucide/svelte/icons/search-x';
import Smartphone from '@lucide/svelte/icons/smartphone';
import Sun from '@lucide/svelte/icons/sun';
import type { Component } from 'svelte';

export interface RecordingTip {
  id: string;
  icon: Component;
  /** Drawn turned by 90 degrees (the phone held in landscape). */
  turned?: boolean;
}

export const RECORDING_TIPS: readonly RecordingTip[] = [
  { id: 'bothDirections', icon: ArrowLeftRight },
  { id: 'duration', icon: Scissors },
  { id: 'phonePosition', icon: Smartphone, turned: true },
  { id: 'lighting', icon: Sun },
  { id: 'background', icon: PaintbrushVertical },
  { id: 'tripod', icon: Grip },
  { id: 'horseInFrame', icon: Frame },
  { id: 'walkStraight', icon: ArrowLeftRight },
  { id: 'avoidZoom', icon: SearchX },
  { id: 'noOtherHorses', icon: Fence },
];
