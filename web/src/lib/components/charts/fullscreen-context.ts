import { getContext, setContext } from 'svelte';

// Through this context a chart's controls reach the fullscreen wrapper around its card.
export interface ChartFullscreen {
  readonly isFullscreen: boolean;
  toggle(): void;
}

const KEY = Symbol('chart-fullscreen');

export const setChartFullscreen = (context: ChartFullscreen): ChartFullscreen => setContext(KEY, context);

/** Undefined outside a fullscreen wrapper. */
export const getChartFullscreen = (): ChartFullscreen | undefined =>
  getContext<ChartFullscreen | undefined>(KEY);
