export { default as EditableAvatar } from './editable-avatar.svelte';
