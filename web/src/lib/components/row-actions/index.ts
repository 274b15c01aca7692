import Root from './row-actions.svelte';

export { Root, Root as RowActions };
