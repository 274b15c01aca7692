import Root from './user-chip.svelte';

export { Root, Root as UserChip };
export { initialsOf } from './initials';
