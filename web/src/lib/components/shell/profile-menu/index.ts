export { default as ProfileMenu } from './profile-menu.svelte';
