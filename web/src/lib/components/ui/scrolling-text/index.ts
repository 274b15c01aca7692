import Root from './scrolling-text.svelte';

export { Root, Root as ScrollingText };
export { panLoopSeconds, isOverflowing, MIN_PAN_LOOP_SECONDS } from './pan';
