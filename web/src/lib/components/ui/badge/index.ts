import Root from './badge.svelte';
import { badgeVariants, type BadgeProps, type BadgeVariant } from './variants';

export { Root, Root as Badge, badgeVariants, type BadgeProps as Props, type BadgeProps, type BadgeVariant };
