import Root from './toggle.svelte';
import { toggleVariants, type ToggleSize, type ToggleVariant } from './variants';

export { Root, Root as Toggle, toggleVariants, type ToggleSize, type ToggleVariant };
