export { default as SubmitButton } from './submit-button.svelte';
