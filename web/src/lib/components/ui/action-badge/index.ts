import Root from './action-badge.svelte';

export { Root, Root as ActionBadge };
