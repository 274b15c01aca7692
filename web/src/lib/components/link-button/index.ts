import Root from './link-button.svelte';
import { linkButtonVariants, type LinkButtonProps, type LinkButtonVariant } from './variants';

export { Root, Root as LinkButton, linkButtonVariants, type LinkButtonProps, type LinkButtonVariant };
